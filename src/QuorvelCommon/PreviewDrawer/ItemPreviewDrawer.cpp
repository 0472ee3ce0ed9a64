/*
 * Keeps at most one preview object alive, matching the item last asked for. DrawPreview destroys
 * the old object before making the next, and Update turns Root, not the preview itself.
 */
#include "QuorvelCommon/PreviewDrawer/ItemPreviewDrawer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace QuorvelCommon::PreviewDrawer
{

void ItemPreviewDrawer::DrawPreview(const std::shared_ptr<IPreviewableItem>& item)
{
    // Null after null is skipped, and so is the same item while its preview lives. If that object
    // was destroyed elsewhere or never made, the item is drawn again.
    if (item == currentItem_ && (item == nullptr || currentPreview_))
        return;
    if (Engine::SceneObject* old = currentPreview_.Get())
        Engine::Object::Destroy(old);
    currentPreview_ = nullptr;
    // Remembered before the checks below; after a failure there is no preview, so asking for the
    // same item tries again.
    currentItem_ = item;
    if (!item)
        return;
    const std::string prefab = item->PreviewPrefab();
    if (container_ == nullptr || prefab.empty() || !Engine::Resources::HasTemplate(prefab))
    {
        Engine::Log::Error("ItemPreviewDrawer: cannot draw \"" + prefab +
                           "\" (no template of that name, or the drawer was not injected)");
        return;
    }
    // Without a Root the preview hangs under the drawer's own transform, which Update does not
    // turn.
    Engine::Transform* root = Root.Get() != nullptr ? Root.Get() : &GetTransform();
    Engine::SceneObject* preview = container_->InstantiatePrefabResource(prefab, root);
    preview->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    currentPreview_ = preview;
}

void ItemPreviewDrawer::Invalidate()
{
    if (Engine::SceneObject* old = currentPreview_.Get())
        Engine::Object::Destroy(old);
    currentPreview_ = nullptr;
    currentItem_ = nullptr;
}

void ItemPreviewDrawer::Update()
{
    // Scaled by frame time: 40 degrees per second over 0.05 seconds turns the root by 2 degrees.
    if (Engine::Transform* root = Root.Get(); root && turnSpeed != 0.0f)
        root->Rotate({0.0f, turnSpeed * Engine::Time::DeltaTime(), 0.0f});
}

} // namespace QuorvelCommon::PreviewDrawer

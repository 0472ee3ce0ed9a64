#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/CallConstruct.h"
#include "QuorvelCommon/PreviewDrawer/IPreviewableItem.h"

#include <memory>

namespace QuorvelCommon::PreviewDrawer
{

// Shows one item's preview template under Root, turning slowly about the vertical axis.
class ItemPreviewDrawer : public Engine::Di::Injected<ItemPreviewDrawer, Engine::Component>
{
public:
    // Where the preview object is placed; authored on the drawer's template.
    Engine::Ref<Engine::Transform> Root;
    // Degrees per second the root turns; 0 holds it still.
    float turnSpeed = 40.0f;

    // Previews are made through the container that injects the drawer.
    void Construct(Engine::Di::DiContainer& container) { container_ = &container; }
    // Draws the item unless it is the current one (the same object); null shows nothing.
    void DrawPreview(const std::shared_ptr<IPreviewableItem>& item);
    // Drops the preview, so the next DrawPreview of any item draws again.
    void Invalidate();
    void Destroy() { Invalidate(); }

    const Engine::SceneObject* CurrentPreview() const { return currentPreview_.Get(); }

    void Update() override;
    void OnDestroy() override { Invalidate(); }

private:
    Engine::Ref<Engine::SceneObject> currentPreview_;
    std::shared_ptr<IPreviewableItem> currentItem_;
    Engine::Di::DiContainer* container_ = nullptr;
};

} // namespace QuorvelCommon::PreviewDrawer

/*
 * Spreads the preparation of paintable objects over many frames. The first update lists the work
 * as small functions, and each update runs at most one of them. A function returns false to be
 * tried again and true when it is finished, so the list runs strictly in order and a waiting piece
 * holds back those behind it.
 */
#include "Content/Templates/PaintablePreparer.h"

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Physics/MeshCollider.h"

namespace Content
{

void PaintablePreparer::Update()
{
    if (!planned_)
        Plan();
    // A piece whose bake or tree a worker is still making is tried again next frame.
    if (next_ < pieces_.size() && pieces_[next_]())
        ++next_;
    if (IsDone())
        SetEnabled(false);
}

void PaintablePreparer::Plan()
{
    // The list is made once: layers added under this object later are not picked up.
    planned_ = true;
    // The bodies are hidden until their stage: inactive objects included.
    for (Engine::Paint::PaintableTexture* paintable :
         GetSceneObject().GetComponentsInChildren<Engine::Paint::PaintableTexture>(true))
    {
        const Engine::SceneObject& body = paintable->GetSceneObject();
        // The piece runs frames later, when its layer may be gone, so it holds a Ref; an empty one
        // counts as done and the list moves on.
        pieces_.emplace_back(
            [layer = Engine::Ref<Engine::Paint::PaintableTexture>(paintable)]
            {
                if (layer && layer->IsSurfaceBaking())
                    return false;
                if (layer)
                    layer->Surface();
                return true;
            });
        // Queued behind their body's surface, so they count only once it is ready.
        for (Engine::Paint::ChannelCounter* counter : body.GetComponents<Engine::Paint::ChannelCounter>())
            pieces_.emplace_back(
                [counter = Engine::Ref<Engine::Paint::ChannelCounter>(counter)]
                {
                    if (counter && !counter->HasCounted())
                        counter->Count();
                    return true;
                });
        for (Engine::MeshCollider* collider : body.GetComponents<Engine::MeshCollider>())
            pieces_.emplace_back(
                [collider = Engine::Ref<Engine::MeshCollider>(collider)]
                {
                    if (collider && collider->IsTreeBuilding())
                        return false;
                    // The result is dropped: the call is made to have the tree ready before it is
                    // needed.
                    if (collider)
                        collider->Bvh();
                    return true;
                });
    }
}

} // namespace Content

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
    if (next_ < pieces_.size())
        pieces_[next_++]();
    if (IsDone())
        SetEnabled(false);
}

void PaintablePreparer::Plan()
{
    planned_ = true;
    // The bodies are hidden until their stage: inactive objects included.
    for (Engine::Paint::PaintableTexture* paintable :
         GetSceneObject().GetComponentsInChildren<Engine::Paint::PaintableTexture>(true))
    {
        const Engine::SceneObject& body = paintable->GetSceneObject();
        pieces_.emplace_back(
            [layer = Engine::Ref<Engine::Paint::PaintableTexture>(paintable)]
            {
                if (layer)
                    layer->Surface();
            });
        for (Engine::Paint::ChannelCounter* counter : body.GetComponents<Engine::Paint::ChannelCounter>())
            pieces_.emplace_back(
                [counter = Engine::Ref<Engine::Paint::ChannelCounter>(counter)]
                {
                    if (counter && !counter->HasCounted())
                        counter->Count();
                });
        for (Engine::MeshCollider* collider : body.GetComponents<Engine::MeshCollider>())
            pieces_.emplace_back(
                [collider = Engine::Ref<Engine::MeshCollider>(collider)]
                {
                    if (collider)
                        collider->Bvh();
                });
    }
}

} // namespace Content

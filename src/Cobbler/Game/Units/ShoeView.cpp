/*
 * Turns repair requests into animator triggers, passes the ends of the animations on to listeners,
 * and switches bodies and finds coverage meters by state. Awake() hashes the trigger names and
 * subscribes to animationsCallbacks; a fix call then sets its trigger, and the callback's
 * completion event comes back through FixPartComplete() or FixSoleComplete() to this view's own
 * event. Awake() must run before a trigger method, because the stored ids are 0 until then.
 */
#include "Cobbler/Game/Units/ShoeView.h"

#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Cobbler/Game/Units/AnimationsCallbacks.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace Game::Units
{

void ShoeView::Awake()
{
    fixPartTriggerId_ = Engine::Animator::StringToHash(FixPartsTrigger);
    brokePartTriggerId_ = Engine::Animator::StringToHash(BrokePartsTrigger);
    fixSoleTriggerId_ = Engine::Animator::StringToHash(FixSoleTrigger);
    brokeSoleTriggerId_ = Engine::Animator::StringToHash(BrokeSoleTrigger);
    // Without callbacks the triggers still work, but nothing is subscribed here to report their
    // ends.
    if (animationsCallbacks)
    {
        animationsCallbacks->FixPartActionComplete.Add(this, &ShoeView::FixPartComplete);
        animationsCallbacks->FixSoleActionComplete.Add(this, &ShoeView::FixSoleComplete);
    }
}

void ShoeView::FixParts()
{
    SetTrigger(fixPartTriggerId_);
}

void ShoeView::BrokeParts()
{
    SetTrigger(brokePartTriggerId_);
}

void ShoeView::FixShoeSole()
{
    SetTrigger(fixSoleTriggerId_);
}

void ShoeView::BrokeShoeSole()
{
    SetTrigger(brokeSoleTriggerId_);
}

void ShoeView::FixPartComplete()
{
    FixPartActionComplete.Raise();
}

void ShoeView::FixSoleComplete()
{
    FixSoleActionComplete.Raise();
}

// Does nothing in this base; a derived view can override it and pass its own bodies to
// ShowBodyOf().
void ShoeView::ShowByState(ShoeController::ShoeState) {}

Painting::SprayingProgressProvider& ShoeView::GetSprayProgress(ShoeController::ShoeState state) const
{
    for (Painting::SprayingProgressProvider* provider : progressProviders)
        if (provider && provider->ShoeState() == state)
            return *provider;
    throw std::out_of_range("Shoe '" + GetSceneObject().Name() + "' has no coverage meter for state " +
                            std::to_string(static_cast<int>(state)));
}

void ShoeView::ShowBodyOf(ShoeController::ShoeState state, const Bodies& bodies)
{
    using State = ShoeController::ShoeState;
    Engine::SceneObject* shown = nullptr;
    switch (state)
    {
    case State::Broken:
        shown = bodies.broken;
        break;
    case State::Foam:
        shown = bodies.foam;
        break;
    case State::Water:
        shown = bodies.water;
        break;
    case State::Paint:
        shown = bodies.paint;
        break;
    case State::Clear:
        shown = bodies.clear;
        break;
    }
    if (!shown)
        return;
    // Bodies are compared by pointer, so an object used for two states stays active when either is
    // shown. With only broken and foam set, Foam turns broken off and foam on, and the null slots
    // are skipped.
    for (Engine::SceneObject* body : {bodies.broken, bodies.foam, bodies.water, bodies.paint, bodies.clear})
        if (body)
            body->SetActive(body == shown);
}

void ShoeView::SetTrigger(int id)
{
    if (animator)
        animator->SetTrigger(id);
}

} // namespace Game::Units

/*
 * Keeps a focus point that is handed to the handler each frame while the movement is on, and
 * blends the handler's weight in a sequence of its own. Init comes first, then SetTarget, then
 * StartMovement, because derived movements may read the target as soon as they start.
 */
#include "VazeZavOzur/Models/Eyes/BaseEyesMovement.h"

#include "Engine/Core/Math.h"
#include "VazeZavOzur/Models/Eyes/EyesHandler.h"

namespace VazeZavOzur::Models::Eyes
{

void BaseEyesMovement::Init(EyesHandler* eyesHandler)
{
    moving_ = false;
    handler_ = eyesHandler;
    weight_ = 0.0f;
}

void BaseEyesMovement::SetTarget(const Engine::Vector3& target)
{
    // Begins from the handler's present focus, so the first pushed frame does not jump.
    if (EyesHandler* eyes = handler_.Get())
        currFocusPos_ = eyes->FocusPos();
    targetFocusPos_ = target;
}

void BaseEyesMovement::StartMovement()
{
    moving_ = true;
    LerpWeight(weight_, 1.0f, nullptr);
    OnStart();
}

void BaseEyesMovement::StopMovement()
{
    // The derived movement halts first, yet moving_ stays true until the fade has ended, so the
    // handler's aim keeps being refreshed meanwhile.
    OnStop();
    LerpWeight(weight_, 0.0f, [this] { moving_ = false; });
}

void BaseEyesMovement::Update()
{
    if (moving_)
        UpdateHandler();
}

void BaseEyesMovement::OnDisable()
{
    // The sequences hold this component; they must not outlive its activity.
    lerpingWeight_.Stop();
}

void BaseEyesMovement::UpdateHandler()
{
    EyesHandler* eyes = handler_.Get();
    if (!eyes)
        return;
    eyes->SetFocusPos(currFocusPos_);
    eyes->UpdateTargets();
}

void BaseEyesMovement::LerpWeight(float from, float to, std::function<void()> callback)
{
    // Restart cancels a blend still under way together with its callback: starting again during a
    // fade-out therefore keeps moving_ true.
    lerpingWeight_.Restart(
        [this, from, to,
         callback = std::move(callback)](Engine::Async::CancellationToken token) -> Engine::Async::Task<void>
        {
            co_await EyesSequence::Progress(
                settings->StartDuration(),
                [this, from, to](float t)
                {
                    weight_ = settings->EvaluateStart(t);
                    if (EyesHandler* eyes = handler_.Get())
                        eyes->SetWeight(Engine::Math::Lerp(from, to, weight_));
                },
                token);
            if (callback)
                callback();
        });
}

} // namespace VazeZavOzur::Models::Eyes

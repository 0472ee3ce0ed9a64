/*
 * Runs two layers: a sequence moves targetFocusPos_, by jumps and by noise, and UpdateHandler lets
 * currFocusPos_ chase it each frame and passes it to the handler. currMovementSpeed_ links them,
 * as each phase sets how fast the chase is. Both layers work at the focus distance measured when
 * the sequence began.
 */
#include "VazeZavOzur/Models/Eyes/EyesRandomMovement.h"

#include "Engine/Async/Delay.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Extensions/Math/PerlinNoise.h"
#include "VazeZavOzur/Extensions/Math/Random.h"
#include "VazeZavOzur/Extensions/Math/VectorMath.h"
#include "VazeZavOzur/Models/Eyes/BaseEyePostProcessor.h"
#include "VazeZavOzur/Models/Eyes/EyesHandler.h"

#include <cmath>

namespace VazeZavOzur::Models::Eyes
{

using Engine::Vector2;
using Engine::Vector3;
using Extensions::Math::Random;
using Extensions::Math::VectorMath;

void EyesRandomMovement::OnDisable()
{
    sequence_.Stop();
    BaseEyesMovement::OnDisable();
}

void EyesRandomMovement::UpdateHandler()
{
    EyesHandler* eyes = handler_.Get();
    // During the fade-out the sequence is already stopped, so the focus stays where it was.
    if (!eyes || !sequence_.IsRunning())
        return;
    // Covers a share of the remaining gap: speed 10 and a frame of 0.02 s close 20 percent of it.
    currFocusPos_ =
        VectorMath::Lerp(currFocusPos_, targetFocusPos_, currMovementSpeed_ * Engine::Time::DeltaTime());
    eyes->SetFocusPos(currFocusPos_);
    eyes->UpdateTargets();
}

Vector3 EyesRandomMovement::Project(float angleX, float angleY) const
{
    const EyesHandler* eyes = handler_.Get();
    // The tangents give the sideways offsets at depth 1, and normalizing puts each target at the
    // same distance. Angles (45, 0) give about (0.707, 0, 0.707).
    const Vector3 local = VectorMath::Normalize(
        Vector3(std::tan(angleX * Engine::Math::Deg2Rad), std::tan(angleY * Engine::Math::Deg2Rad), 1.0f));
    if (!eyes)
        return local * originalDistance_;
    const Vector3 direction = eyes->headRoot ? eyes->headRoot->TransformVector(local) : local;
    return eyes->EyesPos() + direction * originalDistance_;
}

Vector3 EyesRandomMovement::GetNewTarget(Vector2& angles) const
{
    const EyesHandler* eyes = handler_.Get();
    const float c = eyes ? eyes->Constraint() : BaseEyePostProcessor::DefaultConstraint;
    // Drawn in its own statement because C++ does not fix the order in which constructor arguments
    // in parentheses are evaluated.
    const float x = Random::Range(-c, c);
    angles = Vector2(x, Random::Range(-c, c));
    return Project(angles.x, angles.y);
}

Vector3 EyesRandomMovement::GetIdleTarget(const Vector2& angles, float randomX, float randomY) const
{
    // Maps noise 0..1 to an offset of -innerConeAngle..innerConeAngle: with 10 degrees, 0.5 gives
    // no offset and 0.75 gives 5 degrees.
    return Project(angles.x + (2.0f * randomX - 1.0f) * innerConeAngle,
                   angles.y + (2.0f * randomY - 1.0f) * innerConeAngle);
}

void EyesRandomMovement::OnStart()
{
    if (!handler_)
        return;
    sequence_.Restart([this](Engine::Async::CancellationToken token) { return MainSequence(token); });
}

// The points are taken by value because the coroutine goes on using them after its waits.
Engine::Async::Task<void> EyesRandomMovement::ChangeTarget(Vector3 from, Vector3 to, float duration,
                                                           Engine::Async::CancellationToken token)
{
    currMovementSpeed_ = 10.0f;
    co_await EyesSequence::Progress(
        duration,
        [this, from, to](float t)
        { targetFocusPos_ = VectorMath::Lerp(from, to, settings->EvaluateMovement(t)); },
        token);
}

Engine::Async::Task<void> EyesRandomMovement::Idle(Engine::Async::CancellationToken token)
{
    // The same setting paces the chase here and the walk through the noise below.
    currMovementSpeed_ = idleMovementSpeed;
    co_await EyesSequence::Progress(
        idleDuration,
        [this](float t)
        {
            // t starts over with each dwell, but the running clock r moves on, so successive
            // dwells read different noise. With t 0.5, r 10 and speed 0.5 the sample point is
            // (5.25, 4.75).
            const float r = static_cast<float>(Engine::Time::RealtimeSinceStartup());
            const float a = (t + r) * idleMovementSpeed;
            const float b = (r - t) * idleMovementSpeed;
            // The second axis reads the noise field with the sample point's coordinates swapped.
            const float randomX = Extensions::Math::PerlinNoise::Sample(a, b);
            const float randomY = Extensions::Math::PerlinNoise::Sample(b, a);
            targetFocusPos_ = GetIdleTarget(angles_, randomX, randomY);
        },
        token);
}

Engine::Async::Task<void> EyesRandomMovement::MainSequence(Engine::Async::CancellationToken token)
{
    // OnStart has checked the handler, and this reference is used only before the first wait.
    EyesHandler& eyes = *handler_;
    angles_ = Vector2(0.0f);
    const float changeDuration = settings->MovementDuration();
    currFocusPos_ = eyes.FocusPos();
    // Kept for the whole run because UpdateTargets rewrites the handler's distance as the focus
    // moves.
    originalDistance_ = eyes.FocusDistance();
    const Vector3 target = GetNewTarget(angles_);
    // Replaces whatever SetTarget stored; this movement picks its own targets.
    targetFocusPos_ = target;
    co_await ChangeTarget(currFocusPos_, target, changeDuration, token);
    // Has no exit of its own: it ends when cancellation is thrown out of a wait.
    for (;;)
    {
        const int frame = Engine::Time::FrameCount();
        if (Random::Value() < chanceForChange)
        {
            // angles_ changes before the jump is made, so the dwell that follows drifts around the
            // new direction.
            const Vector3 next = GetNewTarget(angles_);
            co_await ChangeTarget(currFocusPos_, next, changeDuration, token);
        }
        co_await Idle(token);
        // With zero durations nothing above waits; never loop twice within one frame.
        if (Engine::Time::FrameCount() == frame)
            co_await Engine::Async::NextFrame(token);
    }
}

} // namespace VazeZavOzur::Models::Eyes

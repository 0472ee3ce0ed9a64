/*
 * The sequence only writes currFocusPos_; the base class's per-frame update passes it on to the
 * handler. When the curve is done the last point goes on being pushed until the movement stops.
 */
#include "VazeZavOzur/Models/Eyes/EyesStraightMovement.h"

#include "VazeZavOzur/Extensions/Math/VectorMath.h"
#include "VazeZavOzur/Models/Eyes/EyesHandler.h"

namespace VazeZavOzur::Models::Eyes
{

void EyesStraightMovement::OnDisable()
{
    sequence_.Stop();
    BaseEyesMovement::OnDisable();
}

void EyesStraightMovement::OnStart()
{
    EyesHandler* eyes = handler_.Get();
    const Engine::Vector3 from = eyes ? eyes->FocusPos() : currFocusPos_;
    sequence_.Restart(
        [this, from](Engine::Async::CancellationToken token) -> Engine::Async::Task<void>
        {
            co_await EyesSequence::Progress(
                settings->MovementDuration(),
                [this, from](float t) {
                    // The start is fixed but the target is read at each step, so a SetTarget on
                    // the way bends the rest of the path.
                    currFocusPos_ = Extensions::Math::VectorMath::Lerp(from, targetFocusPos_,
                                                                       settings->EvaluateMovement(t));
                },
                token);
        });
}

} // namespace VazeZavOzur::Models::Eyes

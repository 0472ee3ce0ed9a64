#pragma once

#include "VazeZavOzur/Models/Eyes/BaseEyesMovement.h"

namespace VazeZavOzur::Models::Eyes
{

// Moves the focus point from where it is to the target along the movement curve.
class EyesStraightMovement : public BaseEyesMovement
{
public:
    void OnDisable() override;
    bool IsSequenceRunning() const { return sequence_.IsRunning(); }

protected:
    void OnStart() override;
    void OnStop() override { sequence_.Stop(); }

private:
    EyesSequence sequence_;
};

} // namespace VazeZavOzur::Models::Eyes

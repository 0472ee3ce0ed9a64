#pragma once

#include <functional>
#include <memory>

namespace FixStates
{
class FixState;
}

namespace FixSegments
{

// One step of a stage. Init clears `change` and starts the step; its event handlers only set
// `change`; Update runs once per late tick and calls End when `change` is set; End removes the
// step's subscriptions and ends with the stage's ChangeState.
class FixSegment
{
public:
    explicit FixSegment(FixStates::FixState& fixState) : currentState(fixState) {}
    virtual ~FixSegment() = default;
    FixSegment(const FixSegment&) = delete;
    FixSegment& operator=(const FixSegment&) = delete;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void End() = 0;

    bool IsChanged() const { return change; }

protected:
    // A callback for tweens and timers that does nothing once this step is gone.
    std::function<void()> WhileAlive(std::function<void()> callback) const
    {
        return [alive = std::weak_ptr<const int>(life_), callback = std::move(callback)]
        {
            if (!alive.expired())
                callback();
        };
    }

    FixStates::FixState& currentState;
    bool change = false;

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

} // namespace FixSegments

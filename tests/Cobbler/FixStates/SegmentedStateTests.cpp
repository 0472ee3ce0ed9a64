#include "Cobbler/FixSegments/FixSegment.h"
#include "Cobbler/FixStates/SegmentedState.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// A step that ends once its flag is set, writing down what runs.
class Recorded : public FixSegments::FixSegment
{
public:
    Recorded(FixStates::FixState& state, std::string name, std::string& log)
        : FixSegment(state), name_(std::move(name)), log_(log)
    {
    }
    void Init() override
    {
        change = false;
        log_ += name_ + ".Init ";
    }
    void Update() override
    {
        if (change)
            End();
    }
    void End() override
    {
        log_ += name_ + ".End ";
        currentState.ChangeState();
    }
    void Finish() { change = true; }

private:
    std::string name_;
    std::string& log_;
};

class TwoSteps : public FixStates::SegmentedState
{
public:
    explicit TwoSteps(std::string& log)
    {
        Add<Recorded>("a", log);
        Add<Recorded>("b", log);
    }
    Recorded& Current() { return *const_cast<Recorded*>(static_cast<const Recorded*>(CurrentSegment())); }
};

TEST(SegmentedState, StepsEndInUpdateAndTheNextStartsThere)
{
    std::string log;
    TwoSteps state(log);
    int completed = 0;
    state.OnCompleteState.Add([&] { ++completed; });
    state.Update(); // before Init: nothing runs
    EXPECT_EQ(log, "");
    state.Init();
    state.Current().Finish();
    EXPECT_EQ(log, "a.Init ") << "a handler only sets the flag";
    state.Update();
    EXPECT_EQ(log, "a.Init a.End b.Init ");
    state.Current().Finish();
    state.Update();
    EXPECT_EQ(completed, 1);
    // A second Init starts over at the first step without ending the current one.
    state.Init();
    EXPECT_EQ(log, "a.Init a.End b.Init b.End a.Init ");
}
} // namespace

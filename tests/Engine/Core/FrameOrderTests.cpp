/*
 * Steps one frame and compares the order of its phases with a fixed list. Frame handlers and a
 * component's update hooks write to the same vector, which shows where the hooks fall relative to
 * the handlers of their phase: before them in each of the three cases. One handler throws on
 * purpose, to show that the error is logged and the frame still runs to its end.
 */
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> order;

class Recorder : public Engine::Component
{
public:
    void FixedUpdate() override { order.push_back("FixedUpdate"); }
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
};
} // namespace

TEST(FrameLoop, RunsThePhasesInOrderAndGuardsEveryHandler)
{
    order.clear();
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    using P = Engine::FramePhase;
    // The names UpdatePhase and LateUpdatePhase differ from what Recorder writes for its own
    // hooks, so the two kinds of entry can't be confused in the result.
    const std::pair<P, const char*> phases[] = {
        {P::HostEvents, "HostEvents"}, {P::FixedStep, "FixedStep"},
        {P::Input, "Input"},           {P::Tick, "Tick"},
        {P::Update, "UpdatePhase"},    {P::Continuations, "Continuations"},
        {P::Animate, "Animate"},       {P::LateUpdate, "LateUpdatePhase"},
        {P::LateTick, "LateTick"},     {P::EndOfFrame, "EndOfFrame"},
        {P::Render, "Render"}};
    for (auto [phase, name] : phases)
    {
        // Added ahead of the handler that records the name, so "Tick" in the result proves that a
        // throw doesn't stop the next handler of the same phase.
        runtime.AddFrameHandler(phase,
                                [phase = phase]
                                {
                                    if (phase == P::Tick)
                                        throw std::runtime_error("tick failed");
                                });
        runtime.AddFrameHandler(phase, [name = std::string(name)] { order.push_back(name); });
    }
    Engine::SceneObject::Create("recorder")->AddComponent<Recorder>();
    runtime.Step(Engine::Time::FixedDeltaTime()); // exactly one fixed step

    const std::vector<std::string> expected = {
        "HostEvents",      "FixedUpdate", "FixedStep",     "Input",   "Tick",
        "Update",          "UpdatePhase", "Continuations", "Animate", "LateUpdate",
        "LateUpdatePhase", "LateTick",    "EndOfFrame",    "Render"};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(log.ContainsError("tick failed"));
}

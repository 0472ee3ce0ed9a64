/*
 * Exercises adding, removing and raising event handlers, including changes made by a handler while
 * the raise is still going on. Handlers write into local lists or counters, so the order and
 * number of calls can be compared exactly after each Raise. Handlers can be removed by object and
 * method, by function pointer or by the token that Add returns.
 */
#include "Engine/Core/Event.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Listener
{
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + std::to_string(v)); }
};

std::vector<std::string>* freeCalls = nullptr;
void FreeHandler(int v)
{
    freeCalls->push_back("free" + std::to_string(v));
}
} // namespace

TEST(Event, RemovesByIdentityTheMostRecentEqualHandler)
{
    std::vector<std::string> calls;
    freeCalls = &calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Engine::Event<int> event;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&FreeHandler);
    // Equal to the first handler added. Removing the latest match leaves a1, b1, free1; removing
    // the earliest would give b1, free1, a1.
    event.Add(&a, &Listener::OnValue);
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "free1"}));

    EXPECT_TRUE(event.Remove(&FreeHandler));
    EXPECT_FALSE(event.Remove(&FreeHandler));
    const auto token = event.Add([&calls](int v) { calls.push_back("lambda" + std::to_string(v)); });
    EXPECT_TRUE(event.Remove(token));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
}

TEST(Event, ChangesDuringRaiseAreSafe)
{
    Engine::Event<> event;
    std::vector<int> calls;
    // Declared before the first handler because that lambda captures it by reference; the real
    // token is stored after the second Add, in time for the raise.
    Engine::Event<>::Token second = 0;
    event.Add(
        [&]
        {
            calls.push_back(1);
            event.Remove(second);                   // removed before its turn: not called
            event.Add([&] { calls.push_back(3); }); // added during the raise: next raise
        });
    second = event.Add([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // Replaces what was there, including the handler added during the raise, so 9 is the sole
    // entry.
    event.Set([&] { calls.push_back(9); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{9}));
}

TEST(Event, TakesLambdasWithoutCapturesAndFunctionPointersAlike)
{
    static int calls = 0;
    // The counter is static so that lambdas without captures can reach it, and is reset here
    // because it keeps its value if the test runs again in the same process.
    calls = 0;
    Engine::Event<> event;
    event.Add([] { ++calls; });
    std::function<void()> stored = [] { calls += 10; };
    event.Add(stored);
    event.Raise();
    EXPECT_EQ(calls, 11);
}

TEST(Event, AHandlerMayDestroyTheEventsOwnerAndCopiesKeepTheirOwnHandlers)
{
    struct Owner
    {
        Engine::Event<> OnClick;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    owner->OnClick.Add(
        [&owner, &calls]
        {
            ++calls;
            owner.reset();
        });
    owner->OnClick.Add([&calls] { ++calls; });
    owner->OnClick.Raise();
    EXPECT_EQ(calls, 2) << "the raise ran to its end";
    EXPECT_EQ(owner, nullptr);

    Engine::Event<int> original;
    int sum = 0;
    original.Add([&sum](int v) { sum += v; });
    Engine::Event<int> copy = original;
    copy.Add([&sum](int v) { sum += 10 * v; });
    // With a shared handler list the copy's lambda would run too and the sum would be 11.
    original.Raise(1);
    EXPECT_EQ(sum, 1);
    copy.Clear();
    original.Raise(1);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(original.Count(), 1u);
}

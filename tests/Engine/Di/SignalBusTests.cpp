/*
 * Checks a bus that delivers typed signals: a type is declared, handlers subscribe to it, and
 * firing a value calls them in subscription order until they are removed. Member functions are
 * removed by object and method, other callables by the token that subscribing returned. The
 * remaining tests cover removal in the middle of a fire and the errors for misuse.
 */
#include "Engine/Di/BindBuilders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Di = Engine::Di;

namespace
{
struct ShowTip
{
    bool show = false;
    std::string message;
};

struct Label
{
    std::vector<std::string> shown;
    // Records a hidden tip as "-", so that a call with show unset still leaves a trace.
    void OnTip(const ShowTip& tip) { shown.push_back(tip.show ? tip.message : "-"); }
};

TEST(SignalBus, DeclaredSignalReachesSubscribersInOrderUntilUnsubscribed)
{
    Di::DiContainer container("Application");
    container.Bind<Di::SignalBus>().AsSingle();
    container.DeclareSignal<ShowTip>();
    auto bus = container.Resolve<Di::SignalBus>();

    Label label;
    std::vector<std::string> order;
    bus->Subscribe(&label, &Label::OnTip);
    auto token =
        bus->Subscribe<ShowTip>([&](const ShowTip& tip) { order.push_back("lambda " + tip.message); });
    auto plain = bus->Subscribe<ShowTip>([&] { order.push_back("no argument"); });

    bus->Fire(ShowTip{true, "Tap and hold"});
    bus->Fire(ShowTip{false, ""});
    EXPECT_EQ(label.shown, (std::vector<std::string>{"Tap and hold", "-"}));
    // Two fires with two handlers give four entries; the second tip has an empty message, hence
    // "lambda " with its trailing space.
    EXPECT_EQ(order,
              (std::vector<std::string>{"lambda Tap and hold", "no argument", "lambda ", "no argument"}));

    bus->Unsubscribe(&label, &Label::OnTip);
    bus->Unsubscribe<ShowTip>(token);
    EXPECT_TRUE(bus->TryUnsubscribe<ShowTip>(plain));
    // Removing a handler a second time yields false here, whereas Unsubscribe throws for a handler
    // that is not subscribed.
    EXPECT_FALSE(bus->TryUnsubscribe<ShowTip>(plain));
    EXPECT_FALSE(bus->TryUnsubscribe(&label, &Label::OnTip));
    bus->Fire(ShowTip{true, "Perfect!"});
    EXPECT_EQ(label.shown.size(), 2u);
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(bus->SubscriberCount<ShowTip>(), 0u);
}

TEST(SignalBus, HandlerRemovedDuringFireIsNotCalled)
{
    Di::SignalBus bus;
    bus.DeclareSignal<ShowTip>();
    int second = 0;
    Di::SignalBus::Token secondToken = 0;
    // Captures secondToken by reference because it is assigned only by the next subscription; a
    // copy would still hold 0 when the signal fires.
    bus.Subscribe<ShowTip>([&] { bus.Unsubscribe<ShowTip>(secondToken); });
    secondToken = bus.Subscribe<ShowTip>([&] { ++second; });
    bus.Fire(ShowTip{});
    EXPECT_EQ(second, 0);
}

TEST(SignalBus, MisuseIsAnError)
{
    struct Undeclared
    {
    };
    Di::SignalBus bus;
    bus.DeclareSignal<ShowTip>();
    Label label;
    EXPECT_THROW(bus.DeclareSignal<ShowTip>(), Di::DiError);
    EXPECT_THROW(bus.Fire(Undeclared{}), Di::DiError);
    EXPECT_THROW(bus.Subscribe<Undeclared>([] {}), Di::DiError);
    EXPECT_THROW(bus.Unsubscribe(&label, &Label::OnTip), Di::DiError);
    try
    {
        bus.Fire(Undeclared{});
    }
    catch (const Di::DiError& error)
    {
        // The match starts at the bare type name, so a scope printed in front of it does not
        // matter.
        EXPECT_NE(std::string(error.what()).find("Undeclared, which was never declared"), std::string::npos)
            << error.what();
    }
}

} // namespace

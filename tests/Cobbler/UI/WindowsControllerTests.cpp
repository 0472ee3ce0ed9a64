/*
 * Checks the stack of open windows: which shows and hides each operation causes and what is left
 * open. The windows write their calls into a journal that the fixture binds into the container, so
 * a test compares the written lines and the remaining stack with a table. An ordinary show hides
 * the window beneath it, a modal show does not, and both kinds share one stack.
 */
#include "Cobbler/UI/Windows/Factories/WindowControllersFactory.h"
#include "Cobbler/UI/Windows/WindowsController/WindowsController.h"
#include "Engine/Di/BindBuilders.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using UI::Windows::IWindowController;
using UI::Windows::WindowsController;

// Takes the entries of all windows in one list, which keeps their order across windows; the count
// tells how many were constructed.
struct Journal
{
    std::vector<std::string> lines;
    int created = 0;
};

// A window that writes its shows and hides; one type per letter.
template <char Name> class Window : public IWindowController
{
public:
    using Dependencies = Engine::Di::Ctor<Journal&>;
    explicit Window(Journal& journal) : journal_(journal) { ++journal_.created; }
    void ShowWindow() override { journal_.lines.push_back(std::string("show ") + Name); }
    void HideWindow() override { journal_.lines.push_back(std::string("hide ") + Name); }

private:
    Journal& journal_;
};
using A = Window<'A'>;
using B = Window<'B'>;
using M = Window<'M'>;

struct Fixture
{
    Fixture()
    {
        // Binds the fixture's own journal, so the windows write to the same object the test reads.
        container.Bind<Journal>().FromInstance(journal);
        container.Bind<UI::Windows::WindowControllersFactory>().AsSingle();
        container.Bind<WindowsController>().AsSingle();
        windows = container.Resolve<WindowsController>();
    }
    std::string Stack() const
    {
        std::string names;
        // Lists from the bottom up, so "AB" means that B is on top. A window that is neither A nor
        // B is written as M.
        for (IWindowController* window : windows->OpenedWindows())
            names += dynamic_cast<A*>(window) ? 'A' : dynamic_cast<B*>(window) ? 'B' : 'M';
        return names;
    }

    // Windows keep a reference to it, so it is declared before the container and outlives what the
    // container holds.
    Journal journal;
    Engine::Di::DiContainer container{"Ui"};
    std::shared_ptr<WindowsController> windows;
};

struct Case
{
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*operations)(WindowsController&);
    std::vector<std::string> calls; // after the set-up shows below
    const char* stack;
};

TEST(WindowsController, StackOperations)
{
    const std::vector<Case> cases = {
        {"show hides the top, which stays",
         [](WindowsController& w) { w.ShowWindow<B>(); },
         {"hide A", "show B"},
         "AB"},
        {"show of the top type hides and shows it again",
         [](WindowsController& w) { w.ShowWindow<A>(); },
         {"hide A", "show A"},
         "AA"},
        {"a modal leaves the window beneath alone",
         [](WindowsController& w) { w.ShowModalWindow<M>(); },
         {"show M"},
         "AM"},
        {"hide modal pops only the modal",
         [](WindowsController& w)
         {
             w.ShowModalWindow<M>();
             w.HideModalWindow();
         },
         {"show M", "hide M"},
         "A"},
        {"hide after a modal shows the window beneath again",
         [](WindowsController& w)
         {
             // A is shown again although the modal never hid it: HideWindow shows whatever is on
             // top after the pop, while HideModalWindow leaves it alone.
             w.ShowModalWindow<M>();
             w.HideWindow();
         },
         {"show M", "hide M", "show A"},
         "A"},
        {"hide of the last window leaves nothing shown",
         [](WindowsController& w) { w.HideWindow(); },
         {"hide A"},
         ""},
        {"hide and hide modal on an empty stack do nothing",
         [](WindowsController& w)
         {
             // The first hide empties the stack; the two calls after it leave no line in the
             // journal.
             w.HideWindow();
             w.HideWindow();
             w.HideModalWindow();
         },
         {"hide A"},
         ""},
        {"a window beneath a shown window comes back on hide",
         [](WindowsController& w)
         {
             // The stack grows to A, B, A. The hide removes the upper A and shows B again, while
             // the lower A stays hidden at the bottom.
             w.ShowWindow<B>();
             w.ShowWindow<A>();
             w.HideWindow();
         },
         {"hide A", "show B", "hide B", "show A", "hide A", "show B"},
         "AB"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so neither the stack nor the controllers carry over.
        Fixture f;
        f.windows->ShowWindow<A>();
        // Drops the "show A" of the set-up, so the table lists just what the operation itself
        // caused.
        f.journal.lines.clear();
        c.operations(*f.windows);
        EXPECT_EQ(f.journal.lines, c.calls);
        EXPECT_EQ(f.Stack(), c.stack);
    }
}

TEST(WindowsController, OneControllerPerTypeReusedOnEveryShow)
{
    Fixture f;
    f.windows->ShowWindow<A>();
    f.windows->ShowWindow<B>();
    // A is opened a second time while still in the stack. That gives three entries but two
    // objects, with the same pointer at the bottom and on top.
    f.windows->ShowWindow<A>();
    EXPECT_EQ(f.journal.created, 2);
    ASSERT_EQ(f.windows->OpenedWindows().size(), 3u);
    EXPECT_EQ(f.windows->OpenedWindows()[0], f.windows->OpenedWindows()[2]);
}
} // namespace

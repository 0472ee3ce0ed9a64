/*
 * Checks how a window's view is built from a named template when its controller is created, and
 * how such a request fails. The fixture registers one template and binds the two factories; a test
 * lists which view type belongs to which template, resolves the factories and asks for a
 * controller or a view. The list has to be filled before the views factory is resolved, or read
 * again through Initialize.
 */
#include "Cobbler/UI/Screens/Base/BaseWindowController.h"
#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Cobbler/UI/Windows/Factories/WindowControllersFactory.h"
#include "Cobbler/UI/Windows/Factories/WindowViewsFactory.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/BindBuilders.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using UI::Windows::WindowsViewContainer;

// Has no members of its own: the type itself is the key under which the container finds the
// template.
class PanelView : public UI::Windows::BaseWindowView
{
};
// The registered template does not carry this view, so a request for it gets as far as building
// the tree and then fails.
class OtherView : public UI::Windows::BaseWindowView
{
};

// Records the order of its construction, view and initialisation.
class PanelController : public UI::Windows::BaseWindowController<PanelView>
{
public:
    // Static because the factory constructs the controller, out of the test's reach. It outlives
    // each test, so it must be cleared before use.
    static inline std::vector<std::string> order;
    PanelController() { order.push_back("constructor"); }

protected:
    void DoInitialize() override
    {
        order.push_back(std::string("initialize, view ") +
                        (WindowView().GetSceneObject().IsActiveSelf() ? "active" : "inactive"));
    }
};

struct Fixture
{
    Fixture()
    {
        Engine::Resources::RegisterTemplate("Panel",
                                            [](Engine::Transform* parent)
                                            {
                                                auto* root = Engine::SceneObject::CreateUi("Panel", parent);
                                                // Position, size and scale all differ from what the
                                                // test expects afterwards, so a factory that left
                                                // them untouched would be noticed.
                                                root->GetRectTransform()->anchoredPosition = {30.0f, 40.0f};
                                                root->GetRectTransform()->sizeDelta = {10.0f, 10.0f};
                                                root->GetTransform().SetLocalScale(Engine::Vector3(2.0f));
                                                root->AddComponent<PanelView>();
                                                return root;
                                            });
        viewsRoot = Engine::SceneObject::CreateUi("Views")->GetRectTransform();
        views = std::make_shared<WindowsViewContainer>();
    }
    // Templates are registered through a static call and would otherwise stay behind for the next
    // fixture.
    ~Fixture() { Engine::Resources::ClearTemplates(); }

    // Call it once per fixture, after filling the view list: it adds the bindings each time, and
    // resolving the factory is what reports duplicates in the list.
    std::shared_ptr<UI::Windows::WindowViewsFactory> Factory()
    {
        container.Bind<UI::Windows::WindowViewsFactory>().AsSingle().WithArguments(
            views, Engine::Ref<Engine::RectTransform>(viewsRoot));
        container.Bind<UI::Windows::WindowControllersFactory>().AsSingle();
        return container.Resolve<UI::Windows::WindowViewsFactory>();
    }

    Engine::Runtime runtime;
    // Declared after the runtime, so the container and the factories it holds are destroyed while
    // the runtime still exists.
    Engine::Di::DiContainer container{"Ui"};
    Engine::RectTransform* viewsRoot = nullptr;
    std::shared_ptr<WindowsViewContainer> views;
};

TEST(WindowViewsFactory, FirstRequestBuildsTheViewInactiveUnderTheRootThenInitializes)
{
    Fixture f;
    f.views->appViews = {WindowsViewContainer::Of<PanelView>("Panel")};
    // Called for its bindings; the result is not needed, as the views factory is reached through
    // the controllers factory.
    f.Factory();
    PanelController::order.clear();
    auto controller = f.container.Resolve<UI::Windows::WindowControllersFactory>()->Create<PanelController>();
    EXPECT_EQ(PanelController::order, (std::vector<std::string>{"constructor", "initialize, view inactive"}));
    Engine::RectTransform& rect = *controller->WindowView().GetSceneObject().GetRectTransform();
    EXPECT_EQ(rect.GetParent(), f.viewsRoot);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(0.0f));
    EXPECT_EQ(rect.sizeDelta, Engine::Vector2(0.0f));
    EXPECT_EQ(rect.LocalScale(), Engine::Vector3(1.0f));
    controller->ShowWindow();
    EXPECT_TRUE(controller->WindowView().GetSceneObject().IsActiveSelf());
}

TEST(WindowViewsFactory, MissingOrMistypedTemplatesFailTheRequestWithTheirErrors)
{
    Fixture f;
    // The second entry repeats a type and is reported as a duplicate. The third names a template
    // that exists but holds a different view, which shows up later, when that view is requested.
    f.views->appViews = {WindowsViewContainer::Of<PanelView>("Panel"),
                         WindowsViewContainer::Of<PanelView>("Panel"),
                         WindowsViewContainer::Of<OtherView>("Panel")};
    TestSupport::LogCapture log;
    auto factory = f.Factory();
    // Exactly one line: the duplicate is found up front, the mismatched third entry is not.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Windows container already has view with type : " + Engine::Di::TypeName<PanelView>());
    EXPECT_THROW(factory->CreateView<OtherView>(), std::runtime_error);
    // The built tree without the view is gone, nothing stays under the root.
    EXPECT_TRUE(f.viewsRoot->GetSceneObject().Children().empty());

    // The factory shares this container with the test, so after the emptied list is read again the
    // view it knew a moment ago is missing.
    f.views->appViews.clear();
    f.views->Initialize();
    EXPECT_THROW(factory->CreateView<PanelView>(), std::runtime_error);
    EXPECT_TRUE(log.ContainsError("Windows container does not contain view with type : " +
                                  Engine::Di::TypeName<PanelView>()));
}
} // namespace

/*
 * Checks how pointer input reaches UI elements and colliders. Tests build canvases, images and
 * handlers through the fixture, queue touches or mouse moves in screen pixels and step a frame so
 * that the events are routed. Recorder components write what they receive into a shared list,
 * which is compared in order with the expected calls. The cases cover hit order, bubbling, clicks
 * against drags, button looks, failing handlers and handlers destroyed during an event. Canvas
 * sizes and offsets are halved to get screen pixels, so an offset of 400 is 200 pixels.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "Support/LogCapture.h"
#include "UiFixture.h"

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace
{
// Records the pointer events it receives; uses them when told to.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler
{
public:
    // The log is held by reference, so several recorders can share one list that shows their
    // relative order. It must outlive the last event they receive.
    explicit Recorder(std::vector<std::string>& log, bool use = false) : log_(log), use_(use) {}

    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

private:
    void Note(const char* what, PointerEventData& e)
    {
        // An entry is the object's name, a colon and the event, such as "Box:down". It is written
        // before the event is used, so a handler that uses an event is recorded too.
        log_.push_back(GetSceneObject().Name() + ":" + what);
        if (use_)
            e.Use();
    }

    std::vector<std::string>& log_;
    bool use_;
};

// Destroys another component of its object when pressed.
class SiblingDestroyer : public Component, public IPointerDownHandler
{
public:
    Component* victim = nullptr;
    // Destroying at once, rather than later, removes the victim while the press is still being
    // delivered.
    void OnPointerDown(PointerEventData&) override { Object::DestroyImmediate(victim); }
};

using Calls = std::vector<std::string>;
} // namespace

using EventSystemTest = UiTest::UiFixture;

// Canvas units are 1080 x 1920 on a 540 x 960 screen: the screen centre is (270, 480).
TEST_F(EventSystemTest, TheTopmostVisibleTargetWins)
{
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 5);
    EventSystem& events = MakeEventSystem();
    Image& low = AddImage("Low", back, {0, 0}, {400, 400});
    Image& high = AddImage("High", back, {100, 0}, {400, 400}); // later sibling: in front of Low
    Image& overlay = AddImage("Overlay", front, {-150, 150}, {200, 200});
    // This image covers the whole screen on the front canvas, so it would win each probe below if
    // it were a raycast target.
    Image& clickThrough = AddImage("Glass", front, {0, 0}, {1080, 1920});
    clickThrough.raycastTarget = false;
    // Masked: a child sticking out of its mask is hit only inside the mask.
    SceneObject& viewport = Element("Viewport", back, {0, -600}, {200, 200});
    viewport.AddComponent<Mask>();
    // On screen the child spans x from 120 to 420 and its mask from 220 to 320. The probe at x =
    // 340 is therefore on the child but outside the mask.
    Image& masked = AddImage("Masked", *viewport.GetRectTransform(), {0, 0}, {600, 200});
    Step();

    struct Case
    {
        const char* what;
        Vector2 screen;
        const char* expected; // null: nothing
    };
    auto probe = [&](const Case& c)
    {
        const auto hits = UiSystem::RaycastAll(c.screen);
        // An empty hit list becomes an empty name, which is also what a null expectation is
        // compared with.
        const std::string top = hits.empty() ? "" : hits.front().graphic->GetSceneObject().Name();
        EXPECT_EQ(top, c.expected ? c.expected : "") << c.what;
    };
    const Case cases[] = {
        {"only the low image", {190, 420}, "Low"},
        {"the overlap goes to the later sibling", {280, 480}, "High"},
        {"a higher canvas order lies in front", {200, 540}, "Overlay"},
        {"inside the mask", {270, 180}, "Masked"},
        {"outside the mask", {340, 180}, nullptr},
        {"empty screen", {500, 900}, nullptr},
    };
    for (const Case& c : cases)
        probe(c);

    // Hidden in every way: an inactive object, a disabled graphic, a non-target, a zero scale.
    overlay.GetSceneObject().SetActive(false);
    // The changes pile up from here: each probe sees the scene as the earlier ones left it. The
    // first three run without a step, so the raycast must notice the change at once.
    probe({"inactive overlay", {200, 540}, "Low"});
    high.SetEnabled(false);
    probe({"disabled graphic", {280, 480}, "Low"});
    low.raycastTarget = false;
    // High is already disabled, so with Low no longer a target nothing is left at this point.
    probe({"not a raycast target", {280, 480}, nullptr});
    masked.GetTransform().SetLocalScale({0, 1, 1});
    Step();
    probe({"zero scale", {270, 180}, nullptr});
    (void)events;
}

TEST_F(EventSystemTest, IsPointerOverGameObjectFollowsEachFinger)
{
    Canvas& canvas = MakeCanvas();
    EventSystem& events = MakeEventSystem();
    Image& panel = AddImage("Panel", canvas, {0, 400}, {400, 400});
    Image& hiddenPanel = AddImage("Hidden", canvas, {0, -400}, {400, 400});
    hiddenPanel.GetSceneObject().SetActive(false);

    // The panel's centre is at y = 480 + 200 = 680 and it reaches 100 pixels either way, so this
    // touch lies on its lower edge.
    Input::QueueTouchDown(0, {270, 580}); // over the panel
    Input::QueueTouchDown(1, {270, 380}); // over the hidden panel: nothing
    Input::QueueTouchDown(2, {20, 20});
    Step();
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    EXPECT_FALSE(events.IsPointerOverGameObject(2));
    EXPECT_FALSE(events.IsPointerOverGameObject(7)) << "no such finger";

    // Answers follow the fingers, as of this frame's routing (before the game's Tick).
    Input::QueueTouchMove(0, {20, 900});
    Input::QueueTouchMove(2, {270, 600});
    Step();
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
    EXPECT_TRUE(events.IsPointerOverGameObject(2));
    EXPECT_EQ(events.ObjectUnderPointer(2), &panel.GetSceneObject());

    Input::QueueTouchUp(2, {270, 600});
    // The lifted finger is still known during the frame that handles its release, so code running
    // in that frame can still ask about it. One step later it is forgotten.
    Step();
    EXPECT_TRUE(events.IsPointerOverGameObject(2)) << "the lifting frame still knows";
    Step();
    EXPECT_FALSE(events.IsPointerOverGameObject(2));

    // The mouse pointer (-1) is looked up where it is now.
    Input::QueueMouseMove({270, 580});
    Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhenPressedAndReleasedOverIt)
{
    Canvas& canvas = MakeCanvas();
    MakeEventSystem();
    Image& image = AddImage("Button", canvas, {0, 0}, {400, 200});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    // The label covers the middle of the button, so taps there hit the child first and reach the
    // button by climbing to the parent.
    AddImage("Label", *image.GetSceneObject().GetRectTransform(), {0, 0}, {100, 50}); // on top, a child
    int clicks = 0;
    button.OnClick.Add([&clicks] { ++clicks; });
    // The button spans x from 170 to 370 and y from 430 to 530 on screen. A move of 60 to the
    // right therefore still ends on it, while y = 700 is well outside.
    const Vector2 inside{270, 480}, label{275, 482}, outside{270, 700};

    struct Case
    {
        const char* what;
        std::vector<Vector2> path; // down at the first point, up at the last
        int clicks;
    };
    const Case cases[] = {
        {"tap", {inside, inside}, 1},
        {"tap on a child of the button", {label, label}, 1},
        {"released outside", {inside, outside}, 0},
        {"pressed outside, released inside", {outside, inside}, 0},
        {"out and back within the drag threshold", {inside, inside + Vector2(4, 0), inside}, 1},
        {"moved past the threshold: no drag handler, still a click", {inside, inside + Vector2(60, 0)}, 1},
    };
    for (const Case& c : cases)
    {
        clicks = 0;
        Input::QueueTouchDown(0, c.path.front());
        Step();
        // Only the points between the first and the last are sent as moves. A path of two points
        // has none, so its release position arrives with the up event itself.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
        {
            Input::QueueTouchMove(0, c.path[i]);
            Step();
        }
        Input::QueueTouchUp(0, c.path.back());
        Step();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    // Not interactable: no click, and the tap does not reach what lies behind.
    Calls behind;
    // The recorder sits on the canvas, an ancestor of the button, so it would see the tap if the
    // disabled button let it through.
    canvas.GetSceneObject().AddComponent<Recorder>(behind);
    button.SetInteractable(false);
    clicks = 0;
    Tap(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(behind.empty());
}

TEST_F(EventSystemTest, PressedAndDisabledLooksTintTheTarget)
{
    Canvas& canvas = MakeCanvas();
    MakeEventSystem();
    Image& image = AddImage("Button", canvas, {0, 0}, {400, 200});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    // Without a fade the tint reaches its new colour in the very next step, so it can be compared
    // exactly.
    button.colors.fadeDuration = 0.0f;
    Step();
    EXPECT_EQ(image.Tint(), button.colors.normalColor);

    Input::QueueTouchDown(0, {270, 480});
    Step();
    EXPECT_EQ(image.Tint(), button.colors.pressedColor);
    Input::QueueTouchMove(0, {270, 900});
    Step();
    EXPECT_EQ(image.Tint(), button.colors.normalColor) << "the finger left the button";
    Input::QueueTouchUp(0, {270, 900});
    Step();
    button.SetInteractable(false);
    Step();
    EXPECT_EQ(image.Tint(), button.colors.disabledColor);
}

TEST_F(EventSystemTest, EventsBubbleUpUntilAHandlerUsesThem)
{
    Canvas& canvas = MakeCanvas();
    MakeEventSystem();
    Calls log;
    Image& window = AddImage("Window", canvas, {0, 0}, {800, 800});
    window.GetSceneObject().AddComponent<Recorder>(log);
    // This element only groups and handles; the leaf inside it is the image that gets hit. The
    // events start at the leaf, find no handler there and climb to Middle and then Window.
    SceneObject& middle = Element("Middle", *window.GetSceneObject().GetRectTransform(), {0, 0}, {400, 400});
    auto& middleRecorder = middle.AddComponent<Recorder>(log);
    Image& leaf = AddImage("Leaf", *middle.GetRectTransform(), {0, 0}, {200, 200}); // no handler
    (void)leaf;

    Tap({270, 480});
    // Each kind of event finishes its climb before the next kind begins.
    EXPECT_EQ(
        log, (Calls{"Middle:down", "Window:down", "Middle:up", "Window:up", "Middle:click", "Window:click"}));

    // A handler that uses the events keeps them from its parents.
    log.clear();
    // The disabled recorder stays on the object and must receive nothing. Each event then appears
    // once for Middle, written by the new recorder, and Window gets none because the event was
    // used.
    middleRecorder.SetEnabled(false);
    middle.AddComponent<Recorder>(log, true);
    Tap({270, 480});
    EXPECT_EQ(log, (Calls{"Middle:down", "Middle:up", "Middle:click"}));
}

TEST_F(EventSystemTest, ADragCancelsTheClickAndGoesToTheDragHandlers)
{
    Canvas& canvas = MakeCanvas();
    EventSystem& events = MakeEventSystem();
    events.pixelDragThreshold = 10.0f;
    Calls log;
    Image& list = AddImage("List", canvas, {0, 0}, {800, 800});
    // The list uses what it receives, yet no press appears in its log, because the button on the
    // tile takes the press before it can climb.
    list.GetSceneObject().AddComponent<Recorder>(log, true);
    Image& tile = AddImage("Tile", *list.GetSceneObject().GetRectTransform(), {0, 0}, {200, 200});
    auto& button = tile.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Add([&clicks] { ++clicks; });

    // The 60 pixels exceed the threshold of 10, so the drag begins at the list, the nearest
    // ancestor with drag handlers, and the button loses its click.
    Drag({270, 480}, {330, 480}, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed()) << "the drag released the press";
    EXPECT_EQ(log, (Calls{"List:begin", "List:drag", "List:drag", "List:drag", "List:end"}));

    log.clear();
    // A distance of 5 pixels stays under the threshold, so no drag begins and the button keeps its
    // click.
    Drag({270, 480}, {275, 480}, 2);
    EXPECT_EQ(clicks, 1) << "below the threshold a move is still a tap";
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, AHandlerErrorIsLoggedAndRoutingGoesOn)
{
    Canvas& canvas = MakeCanvas();
    MakeEventSystem();
    Image& image = AddImage("Button", canvas, {0, 0}, {400, 200});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Add(
        [&clicks]
        {
            // Counting comes before the throw, so the count shows that the handler ran on both
            // taps.
            ++clicks;
            throw std::runtime_error("handler failed");
        });
    TestSupport::LogCapture log;
    Tap({270, 480});
    // The second tap proves that the first failure left the routing able to deliver another full
    // press.
    Tap({270, 480});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.ContainsError("handler failed"));
    EXPECT_FALSE(button.IsPressed()) << "the up after the failing click still arrived";
}

TEST_F(EventSystemTest, CollidersTakeTheTouchesNoUiElementTakes)
{
    Canvas& canvas = MakeCanvas();
    EventSystem& events = MakeEventSystem();
    SceneObject* eye = SceneObject::Create("Eye");
    // The tag marks this camera as the main one, and the box lies straight ahead of it, under the
    // screen centre.
    eye->SetTag(Camera::MainCameraTag);
    eye->AddComponent<Camera>();
    SceneObject* box = SceneObject::Create("Box");
    box->GetTransform().SetPosition({0, 0, 5});
    box->AddComponent<BoxCollider>();
    Calls log;
    box->AddComponent<Recorder>(log);
    Step();

    Tap({270, 480});
    EXPECT_EQ(log, (Calls{"Box:down", "Box:up", "Box:click"}));
    EXPECT_FALSE(events.IsPointerOverGameObject(0)) << "a collider is not UI";

    log.clear();
    // Here one object takes both the press and the drag, so it keeps the press until the finger
    // lifts. The up comes before the end of the drag, and there is no click.
    Drag({270, 480}, {272, 520}, 2);
    EXPECT_EQ(log, (Calls{"Box:down", "Box:begin", "Box:drag", "Box:drag", "Box:up", "Box:end"}));

    // The world point of the press comes with the event.
    class Probe : public Component, public IPointerDownHandler
    {
    public:
        std::optional<Vector3> at;
        void OnPointerDown(PointerEventData& e) override { at = e.worldPosition; }
    };
    // The recorder on the box does not use its events, so the probe added beside it receives the
    // press as well.
    auto& probe = box->AddComponent<Probe>();
    Tap({270, 480});
    ASSERT_TRUE(probe.at.has_value());
    // The box is centred at z = 5 and its near face lies half a unit closer to the camera, at 4.5.
    EXPECT_NEAR(probe.at->z, 4.5f, 1e-4f);

    // A collider off the mask takes nothing; UI in front takes the touch.
    log.clear();
    // The box was never given another layer, so a mask holding layer 3 alone leaves it out.
    events.worldEventMask = LayerMask::Of(3);
    Tap({270, 480});
    EXPECT_TRUE(log.empty());
    events.worldEventMask = LayerMask::Everything();
    Image& panel = AddImage("Panel", canvas, {0, 0}, {400, 400});
    // The panel writes to the same log as the box, so a touch that also reached the collider would
    // show up as an extra entry.
    panel.GetSceneObject().AddComponent<Recorder>(log);
    Step();
    Tap({270, 480});
    EXPECT_EQ(log, (Calls{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(EventSystemTest, AHandlerThatDestroysASiblingHandlerSkipsIt)
{
    Canvas& canvas = MakeCanvas();
    MakeEventSystem();
    Calls log;
    Image& image = AddImage("Target", canvas, {0, 0}, {400, 400});
    // The destroyer is added first so that its press handler runs before the victim's. The victim
    // is there when the press starts but must be gone when its turn comes.
    auto& destroyer = image.GetSceneObject().AddComponent<SiblingDestroyer>();
    destroyer.victim = &image.GetSceneObject().AddComponent<Recorder>(log);
    // This second recorder shows that delivery continues past the destroyed one. Both would log
    // under the same name, so a single entry for the press means the victim was skipped.
    image.GetSceneObject().AddComponent<Recorder>(log);
    Tap({270, 480});
    EXPECT_EQ(log, (Calls{"Target:down", "Target:up", "Target:click"})) << "only the survivor records";
}

// `cobbler --demo ui`: every UI control on one portrait screen — sliced panels and buttons
// (normal, pressed, disabled), built-in icons, a radial and a masked horizontal fill, a
// checkbox and a radio group, a horizontal pager with page dots and arrows, and a scrolling
// list laid out by a vertical group. Headless and offscreen runs script a finger: it presses a
// button and a disabled one, swipes the pager a page, flips the checkbox, picks a radio option,
// taps an arrow and drags the list; every result is logged, and a summary at the end.
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/ScriptedInput.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Main/Demos/DemoRegistry.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
using namespace Engine::UI;

const Color Paper{0.96f, 0.94f, 0.90f};
const Color Ink{0.20f, 0.22f, 0.28f};
const Color Muted{0.50f, 0.52f, 0.58f};
const Color Navy{0.22f, 0.32f, 0.48f};
const Color Green{0.36f, 0.72f, 0.42f};
const Color Blue{0.29f, 0.56f, 0.85f};
const Color Orange{0.98f, 0.60f, 0.22f};
const Color Track{0.85f, 0.82f, 0.77f};
const Color Card{1.0f, 1.0f, 1.0f};
// BuildPager indexes this by page number, so it needs one entry for each of the three pages built
// there.
const Color Pastels[] = {{0.99f, 0.90f, 0.78f}, {0.83f, 0.92f, 0.99f}, {0.88f, 0.96f, 0.86f}};

// What the finger did, for the log.
struct Results
{
    int playClicks = 0;
    // Counts clicks that reach the disabled button's handler, so zero is the expected figure in
    // the summary.
    int lockedClicks = 0;
    // Zero-based page last reported by the pager's OnPageChanged; it stays 0 until the first
    // change.
    int page = 0;
    // Must agree with the state BuildToggles gives the checkbox, because that first SetIsOn runs
    // before the handler that writes this.
    bool sound = true;
    // Must name the radio that BuildToggles preselects, since that selection is made silently and
    // never passes through the handler.
    std::string difficulty = "Normal";
    // Held as a Ref so that Stop can test whether the list still exists before reading its offset.
    Ref<ScrollRect> list;
};

// Shared by the event handlers, which write it, and Stop, which prints it. Start resets it, so it
// has to run before any handler can fire.
Results results;

// Dereferences without a check, so it is meant for objects made with CreateUi, which carry a
// RectTransform.
RectTransform& RectOf(SceneObject& object)
{
    return *object.GetRectTransform();
}

// A rectangle anchored at one point of its parent (both anchors the same), placed by its pivot.
SceneObject& Node(const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                  Vector2 pivot = {0.5f, 0.5f})
{
    SceneObject* object = SceneObject::CreateUi(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    // With both anchors on one point, sizeDelta is the full size. In Stretched the anchors span
    // the parent, and the same field becomes a difference from the parent's size.
    rect.sizeDelta = size;
    return *object;
}

// The same, centred horizontally and placed by its top edge at a depth from the parent's top.
SceneObject& Row(const char* name, Transform& parent, float top, Vector2 size)
{
    // Positions grow upward from the anchor, so the depth is negated: a top of 270 becomes an
    // anchored y of -270. The top-centre pivot makes that the row's upper edge whatever its
    // height.
    return Node(name, parent, {0.5f, 1.0f}, {0.0f, -top}, size, {0.5f, 1.0f});
}

SceneObject& Stretched(const char* name, Transform& parent, float inset = 0.0f)
{
    SceneObject* object = SceneObject::CreateUi(name, &parent);
    RectTransform& rect = RectOf(*object);
    rect.StretchToParent();
    // The inset comes off both sides, hence the doubling: an inset of 14 in the 90-unit checkbox
    // gives -28, leaving a 62-unit check mark.
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return *object;
}

Image& Panel(SceneObject& object, Color color, const char* sprite = "rounded")
{
    Image& image = object.AddComponent<Image>();
    image.sprite = BuiltinSprites::Get(sprite);
    // Slicing keeps the corners at their own size while the middle stretches, so one sprite serves
    // panels of very different proportions.
    image.type = ImageType::Sliced;
    image.color = color;
    return image;
}

Image& Icon(SceneObject& object, const char* sprite, Color color = Color::White())
{
    Image& image = object.AddComponent<Image>();
    image.sprite = BuiltinSprites::Get(sprite);
    image.preserveAspect = true;
    image.color = color;
    return image;
}

Text& Label(SceneObject& object, const std::string& text, int size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter)
{
    Text& label = object.AddComponent<Text>();
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    // Text would otherwise sit in front of its button or toggle and be what the pointer hits.
    label.raycastTarget = false;
    return label;
}

Text& Heading(Transform& parent, float top, const char* text)
{
    // The joined string is a temporary that lives until the end of this statement, which is long
    // enough for Row to use its character pointer.
    return Label(Row((std::string(text) + " heading").c_str(), parent, top, {960, 50}), text, 34, Muted,
                 TextAnchor::MiddleLeft);
}

Button& MakeButton(Transform& parent, const char* caption, Vector2 size, Color color)
{
    // The caption doubles as the object's name, and ScriptFinger finds buttons by path, such as
    // "Button row/Play", so renaming a caption means updating that path. The centred position is
    // provisional: a layout group or the caller moves the button afterwards.
    SceneObject& object = Node(caption, parent, {0.5f, 0.5f}, {0, 0}, size);
    Panel(object, color);
    Label(Stretched("Label", object.GetTransform()), caption, 44, Color::White());
    return object.AddComponent<Button>();
}

Toggle& MakeCheckbox(Transform& parent, Vector2 position, const char* caption)
{
    // The caption is also the object name that ScriptFinger looks up as "Toggle row/Sound". Its
    // 260 units hold the 90-unit box, a 20-unit gap and the 160-unit caption with a little
    // shrinkage: the caption runs from 110 to 270.
    SceneObject& object = Node(caption, parent, {0.0f, 0.5f}, position, {260, 90}, {0.0f, 0.5f});
    SceneObject& box = Node("Box", object.GetTransform(), {0.0f, 0.5f}, {0, 0}, {90, 90}, {0.0f, 0.5f});
    Image& background = Panel(box, Card);
    Panel(Stretched("Frame", box.GetTransform()), Navy, "rounded_outline").raycastTarget = false;
    Image& check = Icon(Stretched("Check", box.GetTransform(), 14), "check", Green);
    check.raycastTarget = false;
    Label(Node("Caption", object.GetTransform(), {0.0f, 0.5f}, {110, 0}, {160, 90}, {0.0f, 0.5f}), caption,
          40, Ink, TextAnchor::MiddleLeft);
    // The caption is part of the toggle: the whole row takes the tap.
    object.AddComponent<Image>().color = Color::Clear();
    Toggle& toggle = object.AddComponent<Toggle>();
    // The target graphic is the visible box, not the transparent image covering the row, so state
    // feedback has something to show on.
    toggle.SetTargetGraphic(&background);
    toggle.SetCheckGraphic(&check);
    return toggle;
}

Toggle& MakeRadio(Transform& parent, const char* caption, ToggleGroup& group)
{
    SceneObject& object = Node(caption, parent, {0.5f, 0.5f}, {0, 0}, {190, 90});
    Image& background = Panel(object, Track);
    // Covers the whole grey background when chosen. The caption is created after it so that it
    // comes later among the siblings and stays readable on top.
    Image& selected = Panel(Stretched("Selected", object.GetTransform()), Orange);
    selected.raycastTarget = false;
    Label(Stretched("Caption", object.GetTransform()), caption, 36, Ink);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetCheckGraphic(&selected);
    toggle.SetGroup(&group);
    // The lambda keeps the bare caption pointer, so callers must pass text that outlives the
    // toggle. BuildToggles passes string literals, which last for the whole program.
    toggle.OnValueChanged.Add(
        [caption](bool on)
        {
            // Choosing an option also switches the previous one off. Ignoring that half means only
            // the newly chosen radio writes the result.
            if (!on)
                return;
            results.difficulty = caption;
            Log::Info(std::string("ui demo: difficulty ") + caption);
        });
    return toggle;
}

// Spins the radial fill round and round.
class FillCycle : public Component
{
public:
    FillCycle(Image& image, Text& label) : image_(&image), label_(&label) {}
    void Update() override
    {
        Image* image = image_.Get();
        Text* label = label_.Get();
        // Either object may be gone by the time a frame runs, and the fill and its label are only
        // useful together.
        if (!image || !label)
            return;
        // One turn takes four seconds: at 5 s the quotient is 1.25, the remainder 0.25, and the
        // label reads "25%".
        const float fill = std::fmod(Time::TimeSinceStart() / 4.0f, 1.0f);
        image->SetFillAmount(fill);
        // The cast drops the fraction and fill stays below 1, so the label runs from 0% to 99% and
        // then wraps.
        label->SetText(std::to_string(static_cast<int>(fill * 100.0f)) + "%");
    }

private:
    Ref<Image> image_;
    Ref<Text> label_;
};

void BuildHeader(Transform& root)
{
    SceneObject& header = Row("Header", root, 30, {1020, 150});
    Panel(header, Navy);
    Button& settings = MakeButton(header.GetTransform(), "", {110, 110}, {1, 1, 1, 0.16f});
    // MakeButton anchors at the parent's centre, so the button is re-anchored to the header's left
    // edge. Its pivot stays central, so x = 85 with a width of 110 spans 30 to 140.
    RectOf(settings.GetSceneObject()).anchorMin = RectOf(settings.GetSceneObject()).anchorMax = {0.0f, 0.5f};
    RectOf(settings.GetSceneObject()).anchoredPosition = {85, 0};
    Icon(Stretched("Gear", settings.GetTransform(), 18), "gear").raycastTarget = false;
    settings.OnClick.Add([] { Log::Info("ui demo: settings clicked"); });
    Label(Stretched("Title", header.GetTransform()), "UI toolkit", 60, Color::White());

    // The right-hand pivot makes the -30 a margin: the panel's right edge stays 30 units inside
    // the header whatever its width.
    SceneObject& coins =
        Node("Coins", header.GetTransform(), {1.0f, 0.5f}, {-30, 0}, {250, 90}, {1.0f, 0.5f});
    Panel(coins, {0, 0, 0, 0.22f});
    Icon(Node("Coin", coins.GetTransform(), {0.0f, 0.5f}, {10, 0}, {76, 76}, {0.0f, 0.5f}), "coin");
    Label(Node("Count", coins.GetTransform(), {1.0f, 0.5f}, {-20, 0}, {150, 80}, {1.0f, 0.5f}), "1250", 44,
          Color::White(), TextAnchor::MiddleRight);
}

void BuildButtons(Transform& root)
{
    Heading(root, 215, "Buttons");
    SceneObject& row = Row("Button row", root, 270, {1000, 120});
    // The group places the buttons, overriding the centre position each one is created with. Three
    // of 300 plus two gaps of 35 take 970 of the row's 1000 units.
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 35;
    layout.childAlignment = TextAnchor::MiddleCenter;
    Text& status = Label(Row("Status", root, 400, {960, 50}), "Tap a button", 36, Ink);

    Button& play = MakeButton(row.GetTransform(), "Play", {300, 120}, Green);
    // The handler holds the status label by reference, so the label must live as long as the
    // button; both belong to the same screen.
    play.OnClick.Add(
        [&status]
        {
            ++results.playClicks;
            status.SetText("Play clicked " + std::to_string(results.playClicks) +
                           (results.playClicks == 1 ? " time" : " times"));
            Log::Info("ui demo: Play clicked (" + std::to_string(results.playClicks) + ")");
        });
    Button& shop = MakeButton(row.GetTransform(), "Shop", {300, 120}, Blue);
    shop.OnClick.Add(
        [&status]
        {
            status.SetText("Shop clicked");
            Log::Info("ui demo: Shop clicked");
        });
    Button& locked = MakeButton(row.GetTransform(), "Locked", {300, 120}, Muted);
    locked.SetInteractable(false);
    // Attached despite the button being disabled, so that a click getting through would show up in
    // the count.
    locked.OnClick.Add([] { ++results.lockedClicks; });
}

void BuildImages(Transform& root)
{
    Heading(root, 470, "Images");
    SceneObject& row = Row("Icons", root, 520, {1000, 140});
    // Names and tints are parallel arrays read with the same index; the loop's limit of 4 must
    // match both. Only the outlined star is coloured.
    const char* icons[] = {"coin", "key", "star", "star_outline"};
    const Color tints[] = {Color::White(), Color::White(), Color::White(), Orange};
    for (int i = 0; i < 4; ++i)
        Icon(Node(icons[i], row.GetTransform(), {0.0f, 0.5f}, {70.0f + 150.0f * static_cast<float>(i), 0},
                  {130, 130}),
             icons[i], tints[i]);

    // A radial fill over a faint full ring, with its percentage inside.
    SceneObject& dial = Node("Dial", row.GetTransform(), {1.0f, 0.5f}, {-250, 0}, {140, 140});
    // The faint ring stays complete; the orange one stretched over it is the part that fills.
    Icon(dial, "ring", Track);
    Image& fill = Icon(Stretched("Fill", dial.GetTransform()), "ring", Orange);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = FillOrigin::Top;
    Text& percent = Label(Stretched("Percent", dial.GetTransform()), "0%", 30, Ink);
    // From here the component drives both the fill and the text each frame, so the "0%" above is
    // only a starting value.
    dial.AddComponent<FillCycle>(fill, percent);

    // A pie of a circle, filled counter-clockwise from the right.
    Image& pie = Icon(Node("Pie", row.GetTransform(), {1.0f, 0.5f}, {-70, 0}, {130, 130}), "circle", Blue);
    pie.type = ImageType::Filled;
    pie.fillMethod = FillMethod::Radial360;
    pie.fillOrigin = FillOrigin::Right;
    pie.fillClockwise = false;
    // Seven tenths of a circle is 252 degrees, swept from the right-hand side.
    pie.SetFillAmount(0.7f);

    // A progress bar: a rounded fill clipped by a mask to 65% of its track.
    SceneObject& bar = Row("Progress", root, 680, {900, 44});
    Panel(bar, Track);
    // The clip is 585 units wide, but the fill inside keeps the full 900 and is aligned left. Its
    // rounded left end therefore stays intact while the mask cuts the right end; narrowing the
    // fill itself would reshape it instead.
    SceneObject& clip =
        Node("Clip", bar.GetTransform(), {0.0f, 0.5f}, {0, 0}, {900 * 0.65f, 44}, {0.0f, 0.5f});
    clip.AddComponent<Mask>();
    Panel(Node("Fill", clip.GetTransform(), {0.0f, 0.5f}, {0, 0}, {900, 44}, {0.0f, 0.5f}), Orange);
    // Fixed text, not derived from the clip, so it has to change together with the 0.65 above.
    Label(Stretched("Value", bar.GetTransform()), "65%", 30, Ink);
}

void BuildToggles(Transform& root)
{
    Heading(root, 750, "Toggles");
    SceneObject& row = Row("Toggle row", root, 800, {1000, 90});
    Toggle& sound = MakeCheckbox(row.GetTransform(), {20, 0}, "Sound");
    // Set before the handler is attached, so building the screen does not log a sound change.
    sound.SetIsOn(true);
    sound.OnValueChanged.Add(
        [](bool on)
        {
            results.sound = on;
            Log::Info(std::string("ui demo: sound ") + (on ? "on" : "off"));
        });

    SceneObject& radios =
        Node("Difficulty", row.GetTransform(), {1.0f, 0.5f}, {-10, 0}, {620, 90}, {1.0f, 0.5f});
    // Three radios of 190 with two gaps of 15 need 600 of the 620 units, so a fourth option would
    // not fit at this size.
    auto& layout = radios.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 15;
    layout.childAlignment = TextAnchor::MiddleRight;
    auto& group = radios.AddComponent<ToggleGroup>();
    for (const char* option : {"Easy", "Normal", "Hard"})
    {
        Toggle& radio = MakeRadio(radios.GetTransform(), option, group);
        // Wrapping the option in a string compares characters; comparing two literals directly
        // would compare addresses.
        if (std::string(option) == "Normal")
            radio.SetIsOnWithoutNotify(true);
    }
}

ScrollRect& BuildPager(Transform& root)
{
    Heading(root, 910, "Pages");
    SceneObject& frame = Row("Pager frame", root, 955, {1000, 340});
    // The view is 180 units narrower than its frame, leaving 90 on each side for the arrows, which
    // are children of the frame and so escape the view's mask.
    SceneObject& view = Node("Pager", frame.GetTransform(), {0.5f, 0.5f}, {0, 0}, {820, 340});
    Panel(view, Card);
    view.AddComponent<Mask>();
    ScrollRect& pager = view.AddComponent<ScrollRect>();
    pager.snapToPages = true;
    pager.vertical = false;
    pager.SetContent(&RectOf(Stretched("Content", view.GetTransform())));

    const char* icons[] = {"coin", "key", "star", "gear", "check", "cross"};
    for (int p = 0; p < 3; ++p)
    {
        // The page starts without a parent; it joins the pager through AddPage once its tiles are
        // in place.
        SceneObject& page = *SceneObject::CreateUi("Page " + std::to_string(p + 1));
        auto& grid = page.AddComponent<GridLayoutGroup>();
        // Three columns take 3 × 240 + 2 × 20 = 760 of the view's 820 units, and two rows take 300
        // of its 340.
        grid.cellSize = {240, 140};
        grid.spacing = {20, 20};
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        grid.childAlignment = TextAnchor::MiddleCenter;
        for (int t = 0; t < 6; ++t)
        {
            // Numbers run on across pages, from 1 to 18: the third tile of the second page (p = 1,
            // t = 2) is 9.
            const int item = p * 6 + t + 1;
            SceneObject& tile = Node("Tile", page.GetTransform(), {0.5f, 0.5f}, {0, 0}, {240, 140});
            Panel(tile, Pastels[p]);
            Icon(Node("Icon", tile.GetTransform(), {0.0f, 0.5f}, {20, 0}, {90, 90}, {0.0f, 0.5f}), icons[t],
                 t >= 3 ? Navy : Color::White())
                .raycastTarget = false;
            Label(Node("Name", tile.GetTransform(), {1.0f, 0.5f}, {-16, 0}, {110, 80}, {1.0f, 0.5f}),
                  std::string("#").append(std::to_string(item)), 36, Ink, TextAnchor::MiddleRight);
            Button& button = tile.AddComponent<Button>();
            // The number is captured by value because it goes out of scope with each pass of the
            // loop.
            button.OnClick.Add([item] { Log::Info("ui demo: tile " + std::to_string(item) + " clicked"); });
        }
        pager.AddPage(RectOf(page));
    }

    // Page dots: a toggle group that follows the pager and moves it when tapped.
    SceneObject& dots = Row("Dots", root, 1310, {200, 36});
    auto& layout = dots.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 24;
    layout.childAlignment = TextAnchor::MiddleCenter;
    auto& group = dots.AddComponent<ToggleGroup>();
    std::vector<Toggle*> dotToggles;
    for (int p = 0; p < 3; ++p)
    {
        SceneObject& dot = Node("Dot", dots.GetTransform(), {0.5f, 0.5f}, {0, 0}, {36, 36});
        Icon(dot, "circle", Track);
        Image& on = Icon(Stretched("On", dot.GetTransform()), "circle", Navy);
        on.raycastTarget = false;
        Toggle& toggle = dot.AddComponent<Toggle>();
        toggle.SetCheckGraphic(&on);
        toggle.SetGroup(&group);
        // The first dot is lit to match the page the pager opens on; the others start off.
        toggle.SetIsOnWithoutNotify(p == 0);
        toggle.OnValueChanged.Add(
            [&pager, p](bool isOn)
            {
                // A dot going dark is just the other half of a switch; acting on it would send the
                // pager back to the page being left.
                if (isOn)
                    pager.GoToPage(p);
            });
        dotToggles.push_back(&toggle);
    }
    // The vector is copied into the handler because the local one ends with this function. The
    // pointers in it are bare, so the dots must live as long as the pager can raise this event.
    pager.OnPageChanged.Add(
        [dotToggles](int page)
        {
            results.page = page;
            // Done silently, as a notifying change would call GoToPage again from inside the
            // pager's own event. The group turns off the dot that was lit.
            dotToggles[static_cast<std::size_t>(page)]->SetIsOnWithoutNotify(true);
            Log::Info("ui demo: page " + std::to_string(page));
        });

    // Takes just the values -1 and 1, which serve both as the side to build on and as the page
    // step.
    for (int side = -1; side <= 1; side += 2)
    {
        Button& arrow = MakeButton(frame.GetTransform(), "", {72, 140}, {1, 1, 1, 0});
        RectOf(arrow.GetSceneObject()).anchorMin =
            RectOf(arrow.GetSceneObject()).anchorMax = {side < 0 ? 0.0f : 1.0f, 0.5f};
        // The factor flips the sign so both arrows move inward: +30 from the left edge, -30 from
        // the right.
        RectOf(arrow.GetSceneObject()).anchoredPosition = {side * -30.0f, 0.0f};
        Icon(Stretched("Arrow", arrow.GetTransform(), 2), side < 0 ? "arrow_left" : "arrow_right", Navy)
            .raycastTarget = false;
        // Steps from the pager's target page rather than from results.page, which is updated only
        // when the change event arrives.
        arrow.OnClick.Add([&pager, side] { pager.GoToPage(pager.TargetPage() + side); });
    }
    return pager;
}

ScrollRect& BuildList(Transform& root)
{
    Heading(root, 1370, "List");
    SceneObject& view = Row("List", root, 1420, {960, 460});
    Panel(view, Track);
    ScrollRect& list = view.AddComponent<ScrollRect>();
    list.horizontal = false;
    // Clipped a little inside the rounded panel, so the cut rows never cross its corners.
    SceneObject& viewport = Stretched("Viewport", view.GetTransform(), 10);
    viewport.AddComponent<Mask>();
    list.SetViewport(&RectOf(viewport));

    SceneObject& content =
        Node("Content", viewport.GetTransform(), {0.5f, 1.0f}, {0, 0}, {960, 0}, {0.5f, 1.0f});
    // Node anchors to a single point, so the anchors are spread across the viewport's top edge
    // here. With a zero sizeDelta the content then takes the viewport's full width, and the fitter
    // supplies the height.
    RectOf(content).anchorMin = {0.0f, 1.0f};
    RectOf(content).anchorMax = {1.0f, 1.0f};
    RectOf(content).sizeDelta = {0, 0};
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.padding = {6, 6, 6, 6};
    layout.spacing = 12;
    // The layout sets each row's width, replacing the 100 units it is created with; the row's
    // height of 96 is kept.
    layout.childControlWidth = true;
    layout.childForceExpandWidth = true;
    // Scrolling depends on the content growing with its rows: 12 × 96, plus 11 gaps of 12 and 12
    // of padding, gives 1296 units against a viewport of 440.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    list.SetContent(&RectOf(content));

    constexpr int Rows = 12;
    for (int i = 1; i <= Rows; ++i)
    {
        SceneObject& row = Node("Row", content.GetTransform(), {0.5f, 0.5f}, {0, 0}, {100, 96});
        Panel(row, Card);
        Label(Node("Name", row.GetTransform(), {0.0f, 0.5f}, {28, 0}, {420, 80}, {0.0f, 0.5f}),
              "Daily quest " + std::to_string(i), 36, Ink, TextAnchor::MiddleLeft);
        SceneObject& track =
            Node("Track", row.GetTransform(), {1.0f, 0.5f}, {-130, 0}, {300, 24}, {1.0f, 0.5f});
        Panel(track, Track);
        Image& fill = Stretched("Fill", track.GetTransform()).AddComponent<Image>();
        fill.type = ImageType::Filled;
        fill.color = i % 3 == 0 ? Green : Blue;
        // The cast comes before the division: row 3 gives 3 / 12 = 0.25, while whole-number
        // division would give 0 for every row but the last.
        fill.SetFillAmount(static_cast<float>(i) / Rows);
        Label(Node("Count", row.GetTransform(), {1.0f, 0.5f}, {-24, 0}, {90, 80}, {1.0f, 0.5f}),
              std::to_string(i) + "/" + std::to_string(Rows), 32, Muted, TextAnchor::MiddleRight);
    }
    return list;
}

Vector2 CentreOf(const Component& component)
{
    return RectTransformUtility::ScreenRect(*component.GetSceneObject().GetRectTransform()).Center();
}

// The finger path of headless and offscreen runs; every step lands within 120 frames.
void ScriptFinger(Host::ScriptedInput& input, SceneObject& root)
{
    // No frame has run yet, so the layout groups have not placed their children. Without this, the
    // rectangles read below would give provisional positions and the taps would miss.
    Canvas::ForceUpdateCanvases();
    auto find = [&root](const char* path) -> Component&
    {
        SceneObject* object = root.Find(path);
        // A renamed object stops the run with its path in the message instead of leaving a tap
        // that silently hits nothing.
        if (!object)
            throw std::logic_error(std::string("ui demo: no ") + path);
        return object->GetTransform();
    };
    input.Tap(10, CentreOf(find("Button row/Play")));
    // Should change nothing; the summary's locked count shows whether it did.
    input.Tap(14, CentreOf(find("Button row/Locked")));
    const Rect pager = RectTransformUtility::ScreenRect(*root.Find("Pager frame/Pager")->GetRectTransform());
    // Travels leftward across 60% of the view, from 80% to 20% of its width, which pulls the next
    // page in. The following tap waits until frame 32, after the swipe has ended.
    input.Swipe(18, {pager.x + pager.width * 0.8f, pager.Center().y},
                {pager.x + pager.width * 0.2f, pager.Center().y}, 8);
    input.Tap(32, CentreOf(find("Toggle row/Sound")));
    input.Tap(36, CentreOf(find("Toggle row/Difficulty/Hard")));
    const Rect arrows = RectTransformUtility::ScreenRect(*root.Find("Pager frame")->GetRectTransform());
    // Aims at the right arrow through the frame's edge: the arrow is 72 wide and centred 30
    // inside, so it reaches from 66 units inside that edge to 6 beyond it.
    input.Tap(50, {arrows.x + arrows.width - 8.0f, arrows.Center().y});
    const Rect list = RectTransformUtility::ScreenRect(*root.Find("List")->GetRectTransform());
    // Covers half the list's height, with x held constant because this list scrolls only
    // vertically.
    input.Swipe(60, {list.Center().x, list.y + list.height * 0.25f},
                {list.Center().x, list.y + list.height * 0.75f}, 30);
}

void Start(Host::AppContext& context)
{
    Font::Default(); // a missing font fails here, clearly, rather than as blank labels
    // The results outlive a single run, so counts from an earlier start are cleared before any
    // handler is attached.
    results = {};
    SceneObject& canvasObject = *SceneObject::CreateUi("Canvas");
    canvasObject.AddComponent<CanvasScaler>();
    canvasObject.AddComponent<Canvas>();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();

    // Created before the screen so that it lies behind everything else.
    Stretched("Background", canvasObject.GetTransform()).AddComponent<Image>().color = Paper;
    // Every section hangs from this object, and the paths in ScriptFinger are relative to it.
    Transform& root = Stretched("Screen", canvasObject.GetTransform()).GetTransform();
    BuildHeader(root);
    BuildButtons(root);
    BuildImages(root);
    BuildToggles(root);
    BuildPager(root);
    // Only the list is kept, because its offset is read at the end; the pager reports its page
    // through its event.
    results.list = &BuildList(root);

    if (context.options.headless || context.options.offscreen)
        ScriptFinger(context.input, root.GetSceneObject());
}

void Stop()
{
    // If the list no longer exists, the summary still prints, with an offset of 0.
    const ScrollRect* list = results.list.Get();
    Log::Info("ui demo: play clicks=" + std::to_string(results.playClicks) + " locked clicks=" +
              std::to_string(results.lockedClicks) + " page=" + std::to_string(results.page) +
              " sound=" + (results.sound ? "on" : "off") + " difficulty=" + results.difficulty +
              " list offset=" + std::to_string(static_cast<int>(list ? list->ContentPosition().y : 0.0f)));
}

// Constructed during static initialisation, which is how the demo gets registered with no call to
// it in this file.
const Demos::DemoRegistrar registrar{
    {"ui", "every UI control on a portrait screen, with a scripted finger in headless runs", Start, Stop}};
} // namespace

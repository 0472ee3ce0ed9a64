/*
 * Runs the OnGui of the registered behaviours twice over one shared State: an input pass in which
 * Button reports clicks, and a draw pass in which the same calls append meshes to a draw list. The
 * pass field tells a control which of the two is running; outside both, Button returns false and
 * Label does nothing. Behaviours enter and leave the list as they are enabled and disabled.
 * Finger-down points are recorded before the input pass and dropped after it, so a lifting finger
 * can still be matched with where it began.
 */
#include "Engine/UI/ImmediateGui.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/TextGenerator.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/Utf8.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Engine::UI
{
namespace
{
enum class PassKind
{
    None,
    Input,
    Draw,
};

struct State
{
    // Not owned. OnEnable adds a pointer and OnDisable takes it out; the order here is the order
    // of the OnGui calls, so later behaviours draw over earlier ones.
    std::vector<ImmediateGuiBehaviour*> behaviours;
    ImmediateGui::Style style;
    PassKind pass = PassKind::None;
    // Set while RunDrawPass runs and null otherwise, because the list belongs to the caller.
    UiDrawList* list = nullptr;
    std::map<int, Vector2> pressedAt; // where each finger went down, top-left origin
};

State& S()
{
    static State state;
    return state;
}

// Flips y between the bottom-left origin of touches and the top-left origin of the controls: on a
// screen 1000 high, y 900 becomes 100.
Vector2 TopLeft(Vector2 screen)
{
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

// Screen rectangle (origin bottom-left) of a top-left-origin one.
Rect ToScreen(const Rect& r)
{
    // The result's y is the bottom edge, so the height is subtracted too: on a screen 1000 high, y
    // 100 with height 50 gives 850.
    return {r.x, static_cast<float>(Screen::Height()) - r.y - r.height, r.width, r.height};
}

void Append(UiDrawList& list, const UiMesh& mesh, std::shared_ptr<Texture2D> texture)
{
    if (mesh.Empty())
        return;
    // Mesh indices count from the mesh's own first vertex, so they are shifted by the vertices
    // already in the list: with 8 there, index 2 becomes 10. The base must be read before the
    // insert.
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.insert(list.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    for (std::uint32_t index : mesh.indices)
        list.indices.push_back(base + index);
    list.commands.push_back(
        {std::move(texture), first, static_cast<std::uint32_t>(mesh.indices.size()), false, {}});
}

void DrawText(const Rect& rect, const std::string& text, TextAnchor alignment)
{
    State& s = S();
    const auto font = Font::TryDefault();
    // Without a default font the text is skipped, while the button's box is still drawn.
    if (!font || !s.list)
        return;
    const Rect screen = ToScreen(rect);
    const TextLayout layout = TextGenerator::Layout(*font, Utf8::Decode(text),
                                                    {s.style.fontSize,
                                                     {screen.width, screen.height},
                                                     alignment,
                                                     HorizontalWrapMode::Wrap,
                                                     VerticalWrapMode::Overflow,
                                                     1.0f});
    UiMesh mesh;
    const Color32 color = Color32::From(s.style.textColor);
    // Glyph positions are relative to the bottom-left corner of the layout box, hence the added
    // screen.Min().
    for (const GlyphQuad& glyph : layout.glyphs)
        mesh.AddQuad(screen.Min() + glyph.position.Min(), screen.Min() + glyph.position.Max(), glyph.uv.Min(),
                     glyph.uv.Max(), color);
    Append(*s.list, mesh, font->AtlasTexture());
}

// A finger that went down inside the rectangle and is still inside.
bool HeldInside(const Rect& rect)
{
    // Both points must be inside, so a finger that slides onto the control from elsewhere does not
    // highlight it. The stored point is already top-left based; the current one is converted here.
    for (const Touch& touch : Input::Touches())
        if (const auto it = S().pressedAt.find(touch.fingerId);
            it != S().pressedAt.end() && rect.Contains(it->second) && rect.Contains(TopLeft(touch.position)))
            return true;
    return false;
}
} // namespace

void ImmediateGuiBehaviour::OnEnable()
{
    ImmediateGui::Register(*this);
}

void ImmediateGuiBehaviour::OnDisable()
{
    ImmediateGui::Unregister(*this);
}

ImmediateGui::Style& ImmediateGui::CurrentStyle()
{
    return S().style;
}

bool ImmediateGui::Button(Rect rect, const std::string& text)
{
    State& s = S();
    if (s.pass == PassKind::Input)
    {
        for (const Touch& touch : Input::Touches())
        {
            // A cancelled touch has another phase and so never counts as a click.
            if (touch.phase != TouchPhase::Ended)
                continue;
            const auto it = s.pressedAt.find(touch.fingerId);
            if (it != s.pressedAt.end() && rect.Contains(it->second) &&
                rect.Contains(TopLeft(touch.position)))
                return true;
        }
        return false;
    }
    if (s.pass == PassKind::Draw && s.list)
    {
        UiMesh mesh;
        const auto sprite = BuiltinSprites::Get("rounded");
        const Rect screen = ToScreen(rect);
        const Color color = HeldInside(rect) ? s.style.pressedColor : s.style.buttonColor;
        // A 9-slice by hand: corners of at most a quarter of the smaller side.
        const float corner = std::min({28.0f, screen.width * 0.25f, screen.height * 0.25f});
        const Vector2 size = sprite->Size();
        // The left border serves all four sides, and the us fractions are used for v as well, so
        // the sprite has to be square with equal borders for the corners to map correctly.
        const float border = sprite->Border().x;
        // For a button 200 by 80 the corner is min(28, 50, 20) = 20, which puts the x cuts at 0,
        // 20, 180 and 200 from the left edge.
        const float xs[] = {screen.x, screen.x + corner, screen.x + screen.width - corner,
                            screen.x + screen.width};
        const float ys[] = {screen.y, screen.y + corner, screen.y + screen.height - corner,
                            screen.y + screen.height};
        const float us[] = {0.0f, border / size.x, 1.0f - border / size.x, 1.0f};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, sprite->UvAt({us[i], us[j]}),
                             sprite->UvAt({us[i + 1], us[j + 1]}), Color32::From(color));
        Append(*s.list, mesh, sprite->Texture());
        // Appended after the box so that the text lies on top of it.
        DrawText(rect, text, TextAnchor::MiddleCenter);
    }
    return false;
}

void ImmediateGui::Label(Rect rect, const std::string& text)
{
    if (S().pass == PassKind::Draw)
        DrawText(rect, text, TextAnchor::UpperLeft);
}

void ImmediateGui::RunInputPass()
{
    State& s = S();
    // Must come before the OnGui calls, so that a finger going down this frame is already known to
    // them. A reused finger id overwrites its old point.
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began)
            s.pressedAt[touch.fingerId] = TopLeft(touch.position);
    s.pass = PassKind::Input;
    // OnGui may enable or disable behaviours, which changes the member list, so the loop walks a
    // copy. One registered meanwhile gets its first call in a later pass.
    const std::vector<ImmediateGuiBehaviour*> behaviours = s.behaviours;
    for (ImmediateGuiBehaviour* behaviour : behaviours)
        Runtime::Guard("OnGui", [behaviour] { behaviour->OnGui(); });
    s.pass = PassKind::None;
    // Done after the OnGui calls, because Button needs the press point in the very frame the
    // finger lifts.
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            s.pressedAt.erase(touch.fingerId);
}

void ImmediateGui::RunDrawPass(UiDrawList& list)
{
    State& s = S();
    s.pass = PassKind::Draw;
    s.list = &list;
    const std::vector<ImmediateGuiBehaviour*> behaviours = s.behaviours;
    for (ImmediateGuiBehaviour* behaviour : behaviours)
        Runtime::Guard("OnGui", [behaviour] { behaviour->OnGui(); });
    s.pass = PassKind::None;
    s.list = nullptr;
}

void ImmediateGui::Register(ImmediateGuiBehaviour& behaviour)
{
    S().behaviours.push_back(&behaviour);
    UiSystem::HookFrame();
}

void ImmediateGui::Unregister(ImmediateGuiBehaviour& behaviour)
{
    std::erase(S().behaviours, &behaviour);
    // With no behaviour left, remembered presses are dropped so they cannot match a touch after a
    // later registration.
    if (S().behaviours.empty())
        S().pressedAt.clear();
    // Comes after the erase, so AnyRegistered already answers false when the last behaviour
    // leaves.
    UiSystem::UnhookFrameWhenIdle();
}

bool ImmediateGui::AnyRegistered()
{
    return !S().behaviours.empty();
}

} // namespace Engine::UI

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/UiDrawList.h"

#include <string>

namespace Engine::UI
{

// A component that draws immediate-mode controls (debug panels, example drivers): OnGui runs
// twice a frame — once at the input stage, where Button answers whether it was clicked, and
// once when the draw list is collected, where the controls are drawn over every canvas.
class ImmediateGuiBehaviour : public Component
{
public:
    virtual void OnGui() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// The immediate-mode controls, for use inside OnGui. Rectangles are screen pixels with the
// origin at the top-left corner (x right, y down), as such debug layouts are written.
class ImmediateGui
{
public:
    struct Style
    {
        int fontSize = 28; // pixels
        Color textColor = Color::White();
        Color buttonColor{0.12f, 0.14f, 0.18f, 0.85f};
        Color pressedColor{0.30f, 0.34f, 0.42f, 0.95f};
    };

    // The style of labels and buttons; changes last until changed back.
    static Style& CurrentStyle();

    // True in the input pass of the frame in which a finger lifted inside the rectangle after
    // going down inside it.
    static bool Button(Rect rect, const std::string& text);
    static void Label(Rect rect, const std::string& text);

    // Driven by the UI's frame hook.
    static void RunInputPass();
    static void RunDrawPass(UiDrawList& list);
    static void Register(ImmediateGuiBehaviour& behaviour);
    static void Unregister(ImmediateGuiBehaviour& behaviour);
    static bool AnyRegistered();
};

} // namespace Engine::UI

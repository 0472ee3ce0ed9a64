#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine
{
class Transform;
namespace UI
{
class Image;
class Text;
} // namespace UI
namespace Paint
{
class ChannelCounter;
class SphereBrush;
} // namespace Paint
} // namespace Engine

namespace Demos
{

// The painting kit at work: a rounded, shoe-like body turns on a podium while a water brush
// washes a layer of dirt off it and a spray brush paints it coral. Two labelled meters at the
// bottom show the ratios the game's meters read: red (the painted share of the body) and alpha
// (the dirt that is left).
class PaintDemo : public Engine::Component
{
public:
    // Builds the scene in the active scene and returns its director.
    static PaintDemo& Build();

    float RedCoverage() const;
    float AlphaCoverage() const;

    void Update() override;

private:
    void BuildMeters();
    static void ShowMeter(Engine::UI::Image& bar, Engine::UI::Text& label, const char* name, float ratio);
    void Place(Engine::Paint::SphereBrush& brush, float s, float theta) const;

    Engine::Ref<Engine::Transform> shoe_;
    Engine::Ref<Engine::Transform> body_;
    Engine::Ref<Engine::Paint::SphereBrush> water_;
    Engine::Ref<Engine::Paint::SphereBrush> spray_;
    Engine::Ref<Engine::Paint::ChannelCounter> paintCounter_;
    Engine::Ref<Engine::Paint::ChannelCounter> dirtCounter_;
    Engine::Ref<Engine::UI::Image> paintBar_;
    Engine::Ref<Engine::UI::Image> dirtBar_;
    Engine::Ref<Engine::UI::Text> paintLabel_;
    Engine::Ref<Engine::UI::Text> dirtLabel_;
};

} // namespace Demos

/*
 * Runs a UI mesh through a gradient component and compares the vertex colours with expected ones,
 * then checks the key blending that supplies those colours. The mesh tests call ModifyMesh
 * directly on a hand-built quad, so they need no canvas or rendering. A last test switches a scene
 * object on and off through one of its components. Tests that create scene objects construct an
 * Engine::Runtime first.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "VazeZavOzur/Components/UI/UIGradient/UIGradient.h"
#include "VazeZavOzur/Extensions/SceneObjectExtensions.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Engine::Color32;
using VazeZavOzur::Components::UI::UIGradient::UIGradient;
using VazeZavOzur::Extensions::Math::Gradient;

const Color32 kStart{255, 0, 0, 255};
const Color32 kEnd{0, 0, 255, 128};

Engine::UI::UiMesh DefaultQuad()
{
    Engine::UI::UiMesh mesh;
    // Corners in order: bottom-left, bottom-right, top-right, top-left.
    mesh.AddQuad({-50, -20}, {50, 20}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    return mesh;
}

TEST(UIGradientTests, CornersTakeTheGradientAlongTheDirection)
{
    struct Case
    {
        const char* name;
        float direction;
        Color32 corners[4];
    };
    // The direction is in radians, clockwise from up. Pi / 2 points right, so the two left
    // corners, 0 and 3, take the start colour.
    const Case cases[] = {
        {"up", 0.0f, {kStart, kStart, kEnd, kEnd}},
        {"right", Engine::Math::Pi / 2, {kStart, kEnd, kEnd, kStart}},
        {"down", Engine::Math::Pi, {kEnd, kEnd, kStart, kStart}},
    };
    Engine::Runtime runtime;
    auto* object = Engine::SceneObject::CreateUi("panel");
    auto& gradient = object->AddComponent<UIGradient>();
    gradient.gradient = Gradient::Between(kStart.ToColor(), kEnd.ToColor());
    for (const auto& c : cases)
    {
        gradient.direction = c.direction;
        auto mesh = DefaultQuad();
        gradient.ModifyMesh(mesh);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(mesh.vertices[corner].color, c.corners[corner]) << c.name << " corner " << corner;
        EXPECT_EQ(mesh.indices.size(), 6u);
    }
    // A diagonal reaches the end colour only at the far corner; the middle of the left edge lies half way.
    gradient.direction = Engine::Math::Pi / 4;
    auto mesh = DefaultQuad();
    // This vertex starts as transparent black, so the check on it shows that the gradient replaces
    // the old colour instead of multiplying it.
    mesh.AddVertex({-50, 0}, {0.5f, 1.0f}, {0, 0, 0, 0});
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices[2].color, kEnd);
    EXPECT_EQ(mesh.vertices[0].color, kStart);
    const Color half = Gradient::Between(kStart.ToColor(), kEnd.ToColor()).Evaluate(std::sqrt(0.5f));
    EXPECT_EQ(mesh.vertices[4].color, Color32::From(half));
}

TEST(UIGradientTests, GradientBlendsColourAndAlphaKeys)
{
    // Colour and alpha keys blend separately. At 0.25 the colour is half way between red and
    // green, while alpha has fallen from 1 to 0.75.
    const Gradient gradient({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 1, 0, 1), 0.5f}, {Color(0, 0, 1, 1), 1.0f}},
                            {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(gradient.Evaluate(-3.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.5f, 0.5f, 0, 0.75f));
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST(SceneObjectExtensionsTests, SetActiveSwitchesTheCarryingObject)
{
    Engine::Runtime runtime;
    auto* object = Engine::SceneObject::CreateUi("tip");
    auto& component = object->AddComponent<UIGradient>();
    // The call takes the component, but the flag that changes belongs to its object.
    VazeZavOzur::Extensions::SceneObjectExtensions::SetActive(component, false);
    EXPECT_FALSE(object->IsActiveSelf());
    VazeZavOzur::Extensions::SceneObjectExtensions::SetActive(component, true);
    EXPECT_TRUE(object->IsActiveSelf());
}

} // namespace

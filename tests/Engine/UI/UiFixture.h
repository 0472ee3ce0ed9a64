#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"

#include <gtest/gtest.h>

namespace UiTest
{

// A runtime with a 540 x 960 screen: a canvas with the default scaler lays out in 1080 x 1920
// canvas units, half a screen pixel each.
class UiFixture : public ::testing::Test
{
protected:
    UiFixture() { Engine::Screen::SetSize(540, 960); }
    ~UiFixture() override { Engine::Screen::SetSize(1080, 1920); }

    Engine::UI::Canvas& MakeCanvas(const char* name = "Canvas", int sortingOrder = 0)
    {
        Engine::SceneObject* object = Engine::SceneObject::CreateUi(name);
        object->AddComponent<Engine::UI::CanvasScaler>();
        auto& canvas = object->AddComponent<Engine::UI::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    Engine::UI::EventSystem& MakeEventSystem()
    {
        return Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }

    // A rectangle centred on its parent's centre, offset by position (canvas units).
    static Engine::SceneObject& Element(const char* name, Engine::Component& parent, Engine::Vector2 position,
                                        Engine::Vector2 size)
    {
        Engine::SceneObject* object = Engine::SceneObject::CreateUi(name, &parent.GetTransform());
        Engine::RectTransform& rect = *object->GetRectTransform();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return *object;
    }

    static Engine::UI::Image& AddImage(const char* name, Engine::Component& parent, Engine::Vector2 position,
                                       Engine::Vector2 size)
    {
        return Element(name, parent, position, size).AddComponent<Engine::UI::Image>();
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            runtime.Step(1.0f / 60.0f);
    }

    // Down, then up one frame later, at a screen point.
    void Tap(Engine::Vector2 screen, int finger = 0)
    {
        Engine::Input::QueueTouchDown(finger, screen);
        Step();
        Engine::Input::QueueTouchUp(finger, screen);
        Step();
    }

    // Down at from, one move per frame to to, then up there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames, int finger = 0)
    {
        Engine::Input::QueueTouchDown(finger, from);
        Step();
        for (int i = 1; i <= frames; ++i)
        {
            Engine::Input::QueueTouchMove(finger, from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
        Engine::Input::QueueTouchUp(finger, to);
        Step();
    }

    Engine::Runtime runtime;
};

} // namespace UiTest

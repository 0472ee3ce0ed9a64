/*
 * Runs four small services on hand-made input and reads the outcome from a label, a panel's
 * anchors, the language code or a returned string. The simulated device, the screen's safe area
 * and the localization are static state that outlives a test, so the tests that set them put them
 * back at the end.
 */
#include "Cobbler/Utility/FPSDisplay.h"
#include "Cobbler/Utility/HindiLocalizationOnIOSFix.h"
#include "Cobbler/Utility/SafeArea.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Net/UrlEscape.h"
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

namespace
{
TEST(FPSDisplay, ShowsTheMeanRateOfTheIntervalWithItsFrameTime)
{
    Engine::Runtime runtime;
    Engine::SceneObject& object = *Engine::SceneObject::CreateUi("Fps");
    auto& text = object.AddComponent<Engine::UI::Text>();
    auto& fps = object.AddComponent<Utility::FPSDisplay>();
    // Forty frames of 1/60 s make about 0.67 s, enough for the label to be written. All frames are
    // equal, so the mean is 60 and the frame time 1000 / 60 = 16.7 ms.
    for (int i = 0; i < 40; ++i)
        runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(text.GetText(), "60.00 FPS (16.7 ms)");
    EXPECT_NEAR(fps.CurrentFPS(), 60.0f, 0.01f);
    fps.ResetMedianAndAverage();
    EXPECT_EQ(fps.FPSMedian(), 0.0f);
    EXPECT_EQ(fps.FPSAverage(), 0.0f);
}

struct SafeAreaCase
{
    const char* name;
    int width;
    int height;
    Utility::SafeArea::SimDevice sim;
    Engine::Rect screenSafeArea; // empty: the whole screen
    // Anchors are fractions of the screen, y from the bottom: {0, 100, 1000, 1800} on 1000 x 2000
    // gives 100 / 2000 = 0.05 and 1900 / 2000 = 0.95.
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
};

TEST(SafeArea, FitsThePanelToTheSafeAreaOrTheSimulatedNotch)
{
    using Sim = Utility::SafeArea::SimDevice;
    // The notch rows expect fractions of a 1125 x 2436 device although the screen is 1080 x 2340,
    // so the simulated area scales with the screen. In landscape the two sides change places.
    const SafeAreaCase cases[] = {
        {"whole screen", 1080, 1920, Sim::None, {}, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {"the screen's own area", 1000, 2000, Sim::None, {0, 100, 1000, 1800}, {0.0f, 0.05f}, {1.0f, 0.95f}},
        {"notch, portrait",
         1080,
         2340,
         Sim::iPhoneX,
         {},
         {0.0f, 102.0f / 2436.0f},
         {1.0f, 2304.0f / 2436.0f}},
        {"notch, landscape",
         2340,
         1080,
         Sim::iPhoneX,
         {},
         {132.0f / 2436.0f, 63.0f / 1125.0f},
         {2304.0f / 2436.0f, 1125.0f / 1125.0f}},
    };
    for (const SafeAreaCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine::Runtime runtime;
        Engine::Screen::SetSize(c.width, c.height);
        Engine::Screen::SetSafeArea(c.screenSafeArea);
        Utility::SafeArea::Sim = c.sim;
        Engine::SceneObject& object = *Engine::SceneObject::CreateUi("Panel");
        auto& area = object.AddComponent<Utility::SafeArea>();
        area.panel = object.GetRectTransform();
        area.Refresh();
        EXPECT_NEAR(object.GetRectTransform()->anchorMin.x, c.anchorMin.x, 1e-4f);
        EXPECT_NEAR(object.GetRectTransform()->anchorMin.y, c.anchorMin.y, 1e-4f);
        EXPECT_NEAR(object.GetRectTransform()->anchorMax.x, c.anchorMax.x, 1e-4f);
        EXPECT_NEAR(object.GetRectTransform()->anchorMax.y, c.anchorMax.y, 1e-4f);
    }
    // The last row leaves the notch switched on.
    Utility::SafeArea::Sim = Sim::None;
    Engine::Screen::SetSafeArea({});
}

TEST(SafeArea, UnconfirmedEdgesStayAtTheScreensEdge)
{
    Engine::Runtime runtime;
    Engine::Screen::SetSize(1000, 2000);
    Engine::SceneObject& object = *Engine::SceneObject::CreateUi("Panel");
    auto& area = object.AddComponent<Utility::SafeArea>();
    area.panel = object.GetRectTransform();
    // The lower anchor would be 200 / 2000 = 0.1 but stays 0; the top still follows the area, at
    // 1800 / 2000 = 0.9.
    area.confirmYmin = false;
    area.ApplySafeArea({100, 200, 800, 1600});
    EXPECT_EQ(object.GetRectTransform()->anchorMin, Engine::Vector2(0.1f, 0.0f));
    EXPECT_EQ(object.GetRectTransform()->anchorMax, Engine::Vector2(0.9f, 0.9f));
}

TEST(HindiLocalizationOnIOSFix, SwitchesToHindiOnlyForCulturesWhoseParentIsHindi)
{
    const std::pair<const char*, const char*> cases[] = {
        {"hi-IN", "hi"}, {"en-IN", "en"}, {"hi", "en"}, {"", "en"}};
    for (const auto& [culture, code] : cases)
    {
        // Without this the "hi" of the first row would carry over into the next.
        Engine::Localization::Localization::Reset();
        Engine::Localization::Localization::SetCurrentCulture(culture);
        Utility::HindiLocalizationOnIOSFix().Initialize();
        EXPECT_EQ(Engine::Localization::Localization::CurrentLanguageCode(), code) << culture;
    }
    Engine::Localization::Localization::Reset();
}

TEST(EscapeUrl, PercentEncodesUtf8AndWritesSpacesAsPlus)
{
    // In UTF-8 é is the two bytes C3 A9, escaped one by one.
    EXPECT_EQ(Engine::Net::EscapeUrl("a b+c&d=é~_-."), "a+b%2Bc%26d%3D%C3%A9~_-.");
}
} // namespace

// Costs of the UI per frame on a screen like the game's windows: a canvas with a scrolling
// list of rows (panel, label, fill bar, counter) laid out by a vertical group. Measured: the
// layout pass, the layout pass plus building the draw list (what a rendered frame pays), a hit
// test, and laying out text from scratch (a paragraph, and one long unbroken string).

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextGenerator.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/Utf8.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Engine;
using namespace Engine::UI;

namespace
{
SceneObject& Child(const char* name, SceneObject& parent, Vector2 size)
{
    SceneObject& object = *SceneObject::CreateUi(name, &parent.GetTransform());
    object.GetRectTransform()->sizeDelta = size;
    return object;
}

// A list of `rows` rows: four graphics each, two of them texts.
void BuildList(int rows)
{
    SceneObject& canvas = *SceneObject::CreateUi("Canvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    SceneObject& view = Child("List", canvas, {960, 1600});
    view.AddComponent<Image>();
    view.AddComponent<Mask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = Child("Content", view, {0, 0});
    content.GetRectTransform()->anchorMin = {0, 1};
    content.GetRectTransform()->anchorMax = {1, 1};
    content.GetRectTransform()->pivot = {0.5f, 1};
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 12;
    layout.childControlWidth = layout.childForceExpandWidth = true;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(content.GetRectTransform());
    for (int i = 0; i < rows; ++i)
    {
        SceneObject& row = Child("Row", content, {100, 96});
        Image& panel = row.AddComponent<Image>();
        panel.sprite = BuiltinSprites::Get("rounded");
        panel.type = ImageType::Sliced;
        Child("Name", row, {400, 80}).AddComponent<Text>().SetText("Daily quest " + std::to_string(i));
        Image& fill = Child("Fill", row, {300, 24}).AddComponent<Image>();
        fill.type = ImageType::Filled;
        fill.SetFillAmount(0.5f);
        Child("Count", row, {90, 80}).AddComponent<Text>().SetText(std::to_string(i) + "/12");
    }
}

void BM_UiLayoutPass(benchmark::State& state)
{
    Runtime runtime;
    BuildList(static_cast<int>(state.range(0)));
    for (auto _ : state)
        UiSystem::Refresh();
    state.counters["graphics"] = static_cast<double>(state.range(0) * 4 + 1);
}
BENCHMARK(BM_UiLayoutPass)->Arg(12)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndDrawList(benchmark::State& state)
{
    Runtime runtime;
    BuildList(static_cast<int>(state.range(0)));
    UiDrawList list;
    for (auto _ : state)
    {
        UiDrawList::Collect(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_UiLayoutAndDrawList)->Arg(12)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state)
{
    Runtime runtime;
    BuildList(static_cast<int>(state.range(0)));
    UiSystem::Refresh();
    const Vector2 point{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    for (auto _ : state)
        benchmark::DoNotOptimize(UiSystem::RaycastAll(point));
}
BENCHMARK(BM_UiHitTest)->Arg(12)->Arg(100);

void BM_TextLayoutParagraph(benchmark::State& state)
{
    auto font = Font::Default();
    const std::u32string text = Utf8::Decode(
        "Restore the shoe: close the seam, glue the sole, wash away the dirt and spray the paint until "
        "the whole upper shines. Tap to continue when the podium turns.");
    const TextSettings settings{
        40, {800, 600}, TextAnchor::MiddleCenter, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 1.0f};
    for (auto _ : state)
        benchmark::DoNotOptimize(TextGenerator::Layout(*font, text, settings));
    state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TextLayoutParagraph);

// One unbroken string (a pasted link) broken into lines of a narrow label: the cost should
// grow with the length, not with its square.
void BM_TextLayoutLongWord(benchmark::State& state)
{
    auto font = Font::Default();
    std::u32string text;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        text += static_cast<char32_t>(U'a' + i % 26);
    const TextSettings settings{
        40, {300, 0}, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, 1.0f};
    for (auto _ : state)
        benchmark::DoNotOptimize(TextGenerator::Layout(*font, text, settings));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextLayoutLongWord)->Arg(1000)->Arg(10000)->Complexity();
} // namespace

BENCHMARK_MAIN();

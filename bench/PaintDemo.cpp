// Whole frames of the paint demo: the frame loop with its brushes and counters, with and
// without offscreen OpenGL rendering (Mesa's software rasteriser on machines without a GPU).
#include "Main/Demos/PaintDemo.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Gl/GlContext.h"
#include "Engine/Gl/GlRenderer.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <memory>
#include <string>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;

void BM_PaintDemoFrameOffscreen(benchmark::State& state)
{
    std::string error;
    Engine::Gl::GlContext::Options contextOptions;
    contextOptions.offscreen = true;
    contextOptions.vsync = false;
    const auto context = Engine::Gl::GlContext::Create(contextOptions, error);
    if (!context)
    {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    Engine::Runtime runtime;
    Engine::Screen::SetSize(contextOptions.width, contextOptions.height);
    Engine::Gl::GlRenderer::Options rendererOptions;
    rendererOptions.present = false;
    Engine::Gl::GlRenderer renderer(rendererOptions);
    renderer.Attach(runtime);
    Demos::PaintDemo::Build();
    runtime.Step(FrameStep); // the first frame bakes the texel surfaces and counts
    for (auto _ : state)
    {
        runtime.Step(FrameStep);
        glFinish();
    }
    renderer.Detach();
}
BENCHMARK(BM_PaintDemoFrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_PaintDemoFrameWithoutRendering(benchmark::State& state)
{
    Engine::Runtime runtime;
    Engine::Screen::SetSize(540, 960);
    Demos::PaintDemo::Build();
    runtime.Step(FrameStep);
    for (auto _ : state)
        runtime.Step(FrameStep);
}
BENCHMARK(BM_PaintDemoFrameWithoutRendering)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
} // namespace

BENCHMARK_MAIN();

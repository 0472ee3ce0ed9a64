// One full GL frame offscreen (Mesa's software rasteriser): 200 lit spheres and cubes, a few
// transparent ones, the gradient background, 4x multisampling, read back as a screenshot would;
// with and without the shadow pass.
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Gl/GlContext.h"
#include "Engine/Gl/GlRenderer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/SceneLighting.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Engine;

// range(1) = 1: with the key light's soft shadows over the whole field.
void BM_GlFrame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    Gl::GlContext::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    std::string error;
    auto context = Gl::GlContext::Create(options, error);
    if (!context)
    {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    Runtime runtime;
    Screen::SetSize(width, height);
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 6, -14});
    cameraObject->GetTransform().LookAt({0, 0, 0});
    cameraObject->AddComponent<Camera>();
    auto sphere = Primitives::Sphere(0.4f, 32, 16);
    auto cube = Primitives::Cube(0.6f);
    for (int i = 0; i < 200; ++i)
    {
        auto material = std::make_shared<Material>();
        material->color = {0.3f + 0.7f * (i % 5) / 4.0f, 0.5f, 1.0f - 0.7f * (i % 7) / 6.0f,
                           i % 10 == 9 ? 0.5f : 1.0f};
        material->transparent = i % 10 == 9;
        SceneObject* object = SceneObject::Create("Item");
        object->AddComponent<MeshFilter>(i % 2 ? sphere : cube);
        object->AddComponent<MeshRenderer>(material);
        object->GetTransform().SetPosition(
            {static_cast<float>(i % 20) - 10.0f, 0.5f, static_cast<float>(i / 20) - 5.0f});
    }
    if (state.range(1) != 0)
    {
        Lighting lighting;
        lighting.shadowStrength = 0.7f;
        lighting.shadowRadius = 12.0f;
        SceneObject::Create("Lighting")->AddComponent<SceneLighting>(lighting);
    }
    Gl::GlRenderer renderer({4, false});
    renderer.Attach(runtime);
    for (auto _ : state)
    {
        runtime.Step(1.0f / 60.0f);
        auto frame = renderer.ReadFrame(); // waits for the GPU, as a screenshot does
        benchmark::DoNotOptimize(frame->Pixels().data());
    }
    renderer.Detach();
}
BENCHMARK(BM_GlFrame)->ArgsProduct({{270, 540}, {0, 1}})->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

/*
 * Computes the colours the upper's textures start from, as functions of u and v: each mixes or
 * shades fixed colours by noise that meets itself around the shoe.
 */
#include "Content/Templates/ShoePalette.h"

#include "Content/Templates/TemplateKit.h"

namespace Content
{
namespace
{
// u runs around the upper, so the noise wraps at u = 0 and 1 without a visible seam.
float WrappedNoise(float u, float v, float cells)
{
    // Blends two samples one turn apart: u = 0 yields a, the noise at 0, and u = 1 yields b, again
    // the noise at 0, so both edges agree.
    const float a = TemplateKit::Noise(u * cells, v * cells * 0.5f);
    const float b = TemplateKit::Noise((u - 1.0f) * cells, v * cells * 0.5f);
    return a + (b - a) * u;
}
Engine::Color Mix(Engine::Color a, Engine::Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

Engine::Color ShoePalette::Dirty(float u, float v)
{
    const float mud = WrappedNoise(u, v, 10.0f) * 0.65f + WrappedNoise(u, v, 34.0f) * 0.35f;
    // Mud of 0.35 or less stays bare canvas, and from about 0.8 it is full dirt. Red stays between
    // 0.34 and 0.47.
    const float t = Engine::Math::Clamp01((mud - 0.35f) * 2.2f);
    const Engine::Color canvas{0.47f, 0.45f, 0.42f, 1.0f};
    const Engine::Color dirt{0.34f, 0.26f, 0.18f, 1.0f};
    return Mix(canvas, dirt, t);
}

Engine::Color ShoePalette::Grime(float u, float v)
{
    const float foam = WrappedNoise(u, v, 16.0f);
    const float mud = WrappedNoise(u + 0.31f, v, 8.0f);
    const Engine::Color suds{0.9f, 0.9f, 0.86f, 1.0f};
    const Engine::Color dirt{0.4f, 0.31f, 0.22f, 1.0f};
    Engine::Color c = Mix(dirt, suds, 0.8f * Engine::Math::Clamp01((foam - 0.58f) * 6.0f));
    c.a = 0.9f + 0.08f * mud;
    return c;
}

Engine::Color ShoePalette::Primer(float u, float v)
{
    const float shade = 0.94f + 0.06f * WrappedNoise(u, v, 40.0f);
    return {0.4f * shade, 0.44f * shade, 0.5f * shade, 1.0f};
}

} // namespace Content

#include "Engine/Paint/StrokeKernel.h"

#include "Engine/Paint/TexelSurface.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::Paint
{
namespace
{
static_assert(std::endian::native == std::endian::little,
              "texels are read as r | g << 8 | b << 16 | a << 24");

// Four lanes in the compiler's vector extension: SSE2 on x86-64, NEON on ARM.
using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

F4 Load(const float* p)
{
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

I4 LoadI(const std::uint32_t* p)
{
    I4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

F4 Select(I4 mask, F4 yes, F4 no)
{
    return std::bit_cast<F4>((mask & std::bit_cast<I4>(yes)) | (~mask & std::bit_cast<I4>(no)));
}

I4 Select(I4 mask, I4 yes, I4 no)
{
    return (mask & yes) | (~mask & no);
}

F4 Sqrt(F4 v)
{
#if defined(__SSE2__)
    return _mm_sqrt_ps(v);
#else
    return F4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// One bit per lane whose mask is set.
unsigned Bits(I4 mask)
{
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<F4>(mask)));
#else
    return (mask[0] & 1u) | (mask[1] & 2u) | (mask[2] & 4u) | (mask[3] & 8u);
#endif
}

F4 Float(I4 v)
{
    return __builtin_convertvector(v, F4);
}

// BrushStroke's To8 per lane: clamp to [0, 255], round half up; a NaN lane ends as 0, as the
// scalar conversion does on the targets we build for.
I4 To8(F4 v)
{
    const F4 clamped = Select(v < 0.0f, F4{} + 0.0f, Select(v > 255.0f, F4{} + 255.0f, v));
    return __builtin_convertvector(clamped + 0.5f, I4) & 0xff;
}

I4 Channel(I4 texel, int shift)
{
    return (texel >> shift) & 0xff;
}

I4 Pack(I4 r, I4 g, I4 b, I4 a)
{
    return r | (g << 8) | (b << 16) | (a << 24);
}

I4 Splat(std::int32_t v)
{
    return I4{} + v;
}

// BrushStroke::Blend per lane, operation for operation.
template <BlendMode Mode> I4 Blend(const BrushStroke::BlendInputs& in, I4 texel, F4 falloff)
{
    const F4 w = in.strength * falloff;
    if constexpr (Mode == BlendMode::PaintColor)
    {
        const F4 sa = w * in.clamped.a;
        const F4 keep = Float(Channel(texel, 24)) * (1.0f / 255.0f) * (1.0f - sa);
        const F4 outA = sa + keep;
        const F4 scale = 1.0f / outA;
        auto mix = [&](float source, int shift)
        { return To8((source * 255.0f * sa + Float(Channel(texel, shift)) * keep) * scale); };
        const I4 mixed =
            Pack(mix(in.color.r, 0), mix(in.color.g, 8), mix(in.color.b, 16), To8(outA * 255.0f));
        return Select(outA <= 0.0f, texel, mixed);
    }
    else if constexpr (Mode == BlendMode::EraseAlpha)
        return (texel & 0xffffff) | (To8(Float(Channel(texel, 24)) * (1.0f - w)) << 24);
    else
    {
        auto toward = [&](float to, int shift)
        {
            const F4 from = Float(Channel(texel, shift));
            return To8(from + (to * 255.0f - from) * w);
        };
        return Pack(toward(in.clamped.r, 0), toward(in.clamped.g, 8), toward(in.clamped.b, 16),
                    toward(in.clamped.a, 24));
    }
}
} // namespace

StrokeKernel::StrokeKernel(const Setup& setup, const BrushStroke& stroke, const TexelSurface& surface,
                           Color32* pixels, int width, const std::vector<unsigned>& counterLevels)
    : setup_(setup), blend_(stroke.Inputs()), hardness_(Math::Clamp01(stroke.hardness)), surface_(surface),
      pixels_(pixels), width_(width), widthMask_((width & (width - 1)) == 0 ? width - 1 : -1),
      minPixel_(std::numeric_limits<std::uint32_t>::max())
{
    switch (stroke.mode)
    {
    case BlendMode::PaintColor:
        flush_ = &StrokeKernel::Flush<BlendMode::PaintColor>;
        break;
    case BlendMode::EraseAlpha:
        flush_ = &StrokeKernel::Flush<BlendMode::EraseAlpha>;
        break;
    case BlendMode::Replace:
    default:
        flush_ = &StrokeKernel::Flush<BlendMode::Replace>;
        break;
    }
    counters_.reserve(counterLevels.size());
    for (const unsigned level : counterLevels)
        counters_.push_back({level, {}});
}

void StrokeKernel::Run(std::uint32_t begin, std::uint32_t end)
{
    const glm::mat3& m = setup_.linear;
    const Vector3 o = setup_.offset;
    const Vector3 s = setup_.sweep;
    const std::uint32_t* bases = surface_.PixelBases();
    const std::uint16_t* offsets = surface_.PixelOffsets();
    const std::uint32_t* far = surface_.Far();
    constexpr std::uint32_t lanes = TexelSurface::Lanes;
    for (std::uint32_t first = begin & ~(lanes - 1); first < end; first += lanes)
    {
        // The distance of every lane of the block; lanes outside [begin, end) are masked off.
        const float* block = surface_.PositionBlock(first);
        alignas(16) float d2[lanes];
        unsigned inside = 0;
        for (std::uint32_t half = 0; half < lanes; half += 4)
        {
            const F4 x = Load(block + half);
            const F4 y = Load(block + lanes + half);
            const F4 z = Load(block + 2 * lanes + half);
            const F4 qx = m[0][0] * x + m[1][0] * y + m[2][0] * z + o.x;
            const F4 qy = m[0][1] * x + m[1][1] * y + m[2][1] * z + o.y;
            const F4 qz = m[0][2] * x + m[1][2] * y + m[2][2] * z + o.z;
            F4 t = (qx * s.x + qy * s.y + qz * s.z) * setup_.invSweep2;
            t = Select(t < 0.0f, F4{}, Select(t > 1.0f, F4{} + 1.0f, t));
            const F4 rx = qx - s.x * t;
            const F4 ry = qy - s.y * t;
            const F4 rz = qz - s.z * t;
            const F4 d = rx * rx + ry * ry + rz * rz;
            std::memcpy(d2 + half, &d, sizeof d);
            inside |= Bits(~(d >= setup_.radius2)) << half;
        }
        if (first < begin)
            inside &= 0xffu << (begin - first);
        if (first + lanes > end)
            inside &= 0xffu >> (first + lanes - end);
        if (inside == 0)
            continue;
        touched_ += static_cast<std::size_t>(std::popcount(inside));

        // Branch-free compaction of the lanes inside.
        const std::uint32_t base = bases[first >> TexelSurface::BaseShift];
        std::uint32_t pixel[lanes];
        if ((base & TexelSurface::FarGroup) != 0)
            std::memcpy(pixel, far + (base & ~TexelSurface::FarGroup) + first % TexelSurface::BaseGroup,
                        sizeof pixel);
        else
            for (std::uint32_t lane = 0; lane < lanes; ++lane)
                pixel[lane] = base + offsets[first + lane];
        std::uint32_t n = buffered_;
        for (std::uint32_t lane = 0; lane < lanes; ++lane)
        {
            distance2_[n] = d2[lane];
            pixel_[n] = pixel[lane];
            n += (inside >> lane) & 1u;
        }
        buffered_ = n;
        if (buffered_ >= Capacity)
            (this->*flush_)();
    }
}

void StrokeKernel::Finish()
{
    if (buffered_ > 0)
        (this->*flush_)();
    if (changed_ > 0)
    {
        minY_ = static_cast<int>(minPixel_ / static_cast<unsigned>(width_));
        maxY_ = static_cast<int>(maxPixel_ / static_cast<unsigned>(width_));
    }
}

template <BlendMode Mode> void StrokeKernel::Flush()
{
    const std::uint32_t n = buffered_;
    // Pad the last group with a real texel; its lanes are masked off below.
    for (std::uint32_t j = n; j % 4 != 0; ++j)
    {
        distance2_[j] = distance2_[n - 1];
        pixel_[j] = pixel_[n - 1];
    }
    struct Tally
    {
        I4 channel[4]{};
    };
    Tally tallies[4];
    const std::size_t counters = counters_.size();
    I4 changed{};
    I4 minPixel = Splat(std::numeric_limits<std::int32_t>::max());
    I4 maxPixel = Splat(-1);
    I4 minX = minPixel;
    I4 maxX = maxPixel;
    const float hard = hardness_;
    for (std::uint32_t j = 0; j < n; j += 4)
    {
        const F4 d2 = Load(distance2_.data() + j);
        const F4 d = Sqrt(d2) * setup_.invRadius;
        const F4 s = (1.0f - d) / (1.0f - hard);
        const F4 smooth = s * s * (3.0f - 2.0f * s);
        const F4 soft = Select(d <= hard, F4{} + 1.0f, Select(d >= 1.0f, F4{}, smooth));
        const F4 falloff = Select(d2 <= setup_.hardRadius2, F4{} + 1.0f, soft);

        alignas(16) std::uint32_t before[4];
        for (int lane = 0; lane < 4; ++lane)
            std::memcpy(&before[lane], pixels_ + pixel_[j + lane], 4);
        const I4 was = LoadI(before);
        const I4 now = Blend<Mode>(blend_, was, falloff);
        alignas(16) std::uint32_t after[4];
        std::memcpy(after, &now, sizeof after);
        const std::uint32_t live = std::min<std::uint32_t>(4, n - j);
        for (std::uint32_t lane = 0; lane < live; ++lane)
            std::memcpy(static_cast<void*>(pixels_ + pixel_[j + lane]), &after[lane], 4);

        const I4 valid = I4{0, 1, 2, 3} < static_cast<std::int32_t>(live);
        const I4 differs = (now != was) & valid;
        changed -= differs;
        // A lane that did not change adds nothing: solid before and after are the same.
        for (std::size_t c = 0; c < counters && c < 4; ++c)
        {
            const auto level = static_cast<std::int32_t>(counters_[c].level);
            for (int ch = 0; ch < 4; ++ch)
                tallies[c].channel[ch] +=
                    ((Channel(was, ch * 8) >= level) - (Channel(now, ch * 8) >= level)) & differs;
        }
        const I4 p = LoadI(pixel_.data() + j);
        minPixel = Select(differs & (p < minPixel), p, minPixel);
        maxPixel = Select(differs & (p > maxPixel), p, maxPixel);
        I4 x;
        if (widthMask_ >= 0)
            x = p & widthMask_;
        else
            x = I4{static_cast<std::int32_t>(pixel_[j] % static_cast<unsigned>(width_)),
                   static_cast<std::int32_t>(pixel_[j + 1] % static_cast<unsigned>(width_)),
                   static_cast<std::int32_t>(pixel_[j + 2] % static_cast<unsigned>(width_)),
                   static_cast<std::int32_t>(pixel_[j + 3] % static_cast<unsigned>(width_))};
        minX = Select(differs & (x < minX), x, minX);
        maxX = Select(differs & (x > maxX), x, maxX);
        // More counters than fit the vector tallies: straight per texel.
        for (std::size_t c = 4; c < counters; ++c)
            for (std::uint32_t lane = 0; lane < live; ++lane)
                for (int ch = 0; ch < 4; ++ch)
                {
                    const unsigned level = counters_[c].level;
                    counters_[c].delta[static_cast<std::size_t>(ch)] +=
                        static_cast<int>(((after[lane] >> (ch * 8)) & 0xffu) >= level) -
                        static_cast<int>(((before[lane] >> (ch * 8)) & 0xffu) >= level);
                }
    }
    buffered_ = 0;

    for (std::size_t c = 0; c < counters && c < 4; ++c)
        for (int ch = 0; ch < 4; ++ch)
        {
            const I4 t = tallies[c].channel[ch];
            counters_[c].delta[static_cast<std::size_t>(ch)] += t[0] + t[1] + t[2] + t[3];
        }
    changed_ += static_cast<std::size_t>(changed[0] + changed[1] + changed[2] + changed[3]);
    for (int lane = 0; lane < 4; ++lane)
    {
        if (maxPixel[lane] < 0)
            continue; // nothing changed in this lane
        minPixel_ = std::min(minPixel_, static_cast<std::uint32_t>(minPixel[lane]));
        maxPixel_ = std::max(maxPixel_, static_cast<std::uint32_t>(maxPixel[lane]));
        minX_ = std::min(minX_, static_cast<int>(minX[lane]));
        maxX_ = std::max(maxX_, static_cast<int>(maxX[lane]));
    }
}

} // namespace Engine::Paint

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

// v < 0 ? 0 : v and v > hi ? hi : v, NaN passing through as in the scalar selects.
F4 AtLeast0(F4 v)
{
#if defined(__SSE2__)
    return _mm_max_ps(F4{}, v);
#else
    return Select(v < 0.0f, F4{}, v);
#endif
}

F4 AtMost(F4 v, float hi)
{
#if defined(__SSE2__)
    return _mm_min_ps(F4{} + hi, v);
#else
    return Select(v > hi, F4{} + hi, v);
#endif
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
    return __builtin_convertvector(AtMost(AtLeast0(v), 255.0f) + 0.5f, I4) & 0xff;
}

// 0xff in every byte (channel) of the texels at or above the level.
using U8 = std::uint8_t __attribute__((vector_size(16)));
I4 SolidBytes(I4 texels, U8 level)
{
    return std::bit_cast<I4>(std::bit_cast<U8>(texels) >= level);
}

// Per 16-bit lane: the larger and the smaller.
using S16 = std::int16_t __attribute__((vector_size(16)));
I4 Max16(I4 a, I4 b)
{
#if defined(__SSE2__)
    return std::bit_cast<I4>(_mm_max_epi16(std::bit_cast<__m128i>(a), std::bit_cast<__m128i>(b)));
#else
    const S16 x = std::bit_cast<S16>(a);
    const S16 y = std::bit_cast<S16>(b);
    return std::bit_cast<I4>((x > y & x) | (~(x > y) & y));
#endif
}

I4 Min16(I4 a, I4 b)
{
#if defined(__SSE2__)
    return std::bit_cast<I4>(_mm_min_epi16(std::bit_cast<__m128i>(a), std::bit_cast<__m128i>(b)));
#else
    const S16 x = std::bit_cast<S16>(a);
    const S16 y = std::bit_cast<S16>(b);
    return std::bit_cast<I4>((x < y & x) | (~(x < y) & y));
#endif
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
      packedXY_(width <= 0x7fff && surface.Height() <= 0x7fff)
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
            t = AtMost(AtLeast0(t), 1.0f);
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
        touched_ += n - buffered_;
        buffered_ = n;
        if (buffered_ >= Capacity)
            (this->*flush_)();
    }
}

void StrokeKernel::Finish()
{
    if (buffered_ > 0)
        (this->*flush_)();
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
    // Per counter, per texel lane and channel byte: solid after less solid before. A flush holds
    // at most Capacity / 4 + 2 groups, so the signed bytes cannot overflow.
    static_assert(Capacity / 4 + 2 <= 127);
    std::array<I4, MaxVectorCounters> tally{};
    const std::size_t counters = counters_.size();
    std::array<U8, MaxVectorCounters> levels{};
    for (std::size_t c = 0; c < counters && c < MaxVectorCounters; ++c)
        levels[c] = U8{} + static_cast<std::uint8_t>(std::min(counters_[c].level, 255u));
    I4 changed{};
    // The changed texels' x | y << 16 (when both fit 15 bits), their largest and smallest per
    // 16-bit half.
    constexpr std::int32_t noXY = 0x7fff7fff;
    I4 maxXY{};
    I4 minXY = Splat(noXY);
    const float hard = hardness_;
    const int shift = widthMask_ >= 0 ? std::countr_zero(static_cast<unsigned>(width_)) : 0;
    for (std::uint32_t j = 0; j < n; j += 4)
    {
        const F4 d2 = Load(distance2_.data() + j);
        const F4 d = Sqrt(d2) * setup_.invRadius;
        const F4 s = (1.0f - d) / (1.0f - hard);
        const F4 smooth = s * s * (3.0f - 2.0f * s);
        const F4 soft = Select(d <= hard, F4{} + 1.0f, Select(d >= 1.0f, F4{}, smooth));
        const F4 falloff = Select(d2 <= setup_.hardRadius2, F4{} + 1.0f, soft);

        alignas(16) std::uint32_t texel[4];
        for (int lane = 0; lane < 4; ++lane)
            std::memcpy(&texel[lane], pixels_ + pixel_[j + lane], 4);
        const I4 was = LoadI(texel);
        const I4 now = Blend<Mode>(blend_, was, falloff);
        std::memcpy(texel, &now, sizeof texel);
        const std::uint32_t live = std::min<std::uint32_t>(4, n - j);
        for (std::uint32_t lane = 0; lane < live; ++lane)
            std::memcpy(static_cast<void*>(pixels_ + pixel_[j + lane]), &texel[lane], 4);

        const I4 differs = (now != was) & (I4{0, 1, 2, 3} < Splat(static_cast<std::int32_t>(live)));
        changed -= differs;
        // A texel that did not change adds nothing: it is as solid as before.
        for (std::size_t c = 0; c < counters && c < MaxVectorCounters; ++c)
        {
            const U8 delta =
                std::bit_cast<U8>(SolidBytes(was, levels[c])) - std::bit_cast<U8>(SolidBytes(now, levels[c]));
            tally[c] = std::bit_cast<I4>(std::bit_cast<U8>(tally[c]) + (delta & std::bit_cast<U8>(differs)));
        }
        for (std::size_t c = MaxVectorCounters; c < counters; ++c)
            for (std::uint32_t lane = 0; lane < live; ++lane)
                for (int ch = 0; ch < 4; ++ch)
                {
                    const unsigned level = counters_[c].level;
                    const unsigned before = (static_cast<std::uint32_t>(was[lane]) >> (ch * 8)) & 0xffu;
                    const unsigned after = (static_cast<std::uint32_t>(now[lane]) >> (ch * 8)) & 0xffu;
                    counters_[c].delta[static_cast<std::size_t>(ch)] +=
                        static_cast<int>(after >= level) - static_cast<int>(before >= level);
                }

        const I4 p = LoadI(pixel_.data() + j);
        I4 xy{};
        if (widthMask_ >= 0)
            xy = (p & widthMask_) | ((p >> shift) << 16);
        else if (packedXY_)
            for (int lane = 0; lane < 4; ++lane)
            {
                const auto at = static_cast<std::uint32_t>(p[lane]);
                const auto w = static_cast<std::uint32_t>(width_);
                xy[lane] = static_cast<std::int32_t>((at % w) | (at / w) << 16);
            }
        if (packedXY_)
        {
            maxXY = Max16(maxXY, xy & differs);
            minXY = Min16(minXY, xy | (~differs & noXY));
        }
        else
            for (std::uint32_t lane = 0; lane < live; ++lane)
                if (differs[lane] != 0)
                {
                    const auto at = static_cast<std::uint32_t>(p[lane]);
                    const auto w = static_cast<std::uint32_t>(width_);
                    minX_ = std::min(minX_, static_cast<int>(at % w));
                    maxX_ = std::max(maxX_, static_cast<int>(at % w));
                    minY_ = std::min(minY_, static_cast<int>(at / w));
                    maxY_ = std::max(maxY_, static_cast<int>(at / w));
                }
    }
    buffered_ = 0;

    for (std::size_t c = 0; c < counters && c < MaxVectorCounters; ++c)
    {
        const auto bytes = std::bit_cast<std::array<std::int8_t, 16>>(tally[c]);
        for (std::size_t b = 0; b < 16; ++b)
            counters_[c].delta[b % 4] += bytes[b];
    }
    changed_ += static_cast<std::size_t>(changed[0] + changed[1] + changed[2] + changed[3]);
    for (int lane = 0; lane < 4; ++lane)
    {
        if ((minXY[lane] & 0xffff) > (maxXY[lane] & 0xffff))
            continue; // nothing changed in this lane
        minX_ = std::min(minX_, minXY[lane] & 0xffff);
        maxX_ = std::max(maxX_, maxXY[lane] & 0xffff);
        minY_ = std::min(minY_, minXY[lane] >> 16);
        maxY_ = std::max(maxY_, maxXY[lane] >> 16);
    }
}

} // namespace Engine::Paint

#pragma once

// The stroke kernel's loops, written once over a lane width and compiled for each instruction
// set it runs on (StrokeKernel.cpp: four lanes, SSE2 or NEON; StrokeKernelAvx2.cpp: eight lanes).
// Only StrokeKernel's sources include this. Everything here has internal linkage, so the copy
// built for AVX2 is never what a baseline translation unit links to.

#include "Engine/Paint/StrokeKernel.h"
#include "Engine/Paint/TexelSurface.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Engine::Paint
{
namespace
{
static_assert(std::endian::native == std::endian::little,
              "texels are read as r | g << 8 | b << 16 | a << 24");

template <class T> T Least(T a, T b)
{
    return b < a ? b : a;
}

template <class T> T Most(T a, T b)
{
    return a < b ? b : a;
}

template <class V> V LoadLanes(const void* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

std::int32_t Texel(Color32 c)
{
    std::int32_t v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

// Lane types and the few operations the vector extension does not spell with operators.
struct Lanes4
{
    static constexpr int N = 4;
    using F = float __attribute__((vector_size(16)));
    using I = std::int32_t __attribute__((vector_size(16)));
    using U8 = std::uint8_t __attribute__((vector_size(16)));
    using S16 = std::int16_t __attribute__((vector_size(16)));
    static constexpr I Iota{0, 1, 2, 3};

    static I Gather(const Color32* pixels, const std::uint32_t* at)
    {
        return I{Texel(pixels[at[0]]), Texel(pixels[at[1]]), Texel(pixels[at[2]]), Texel(pixels[at[3]])};
    }
    // v < 0 ? 0 : v and v > hi ? hi : v, NaN passing through as in the scalar selects.
    static F AtLeast0(F v)
    {
#if defined(__SSE2__)
        return _mm_max_ps(F{}, v);
#else
        const I below = v < 0.0f;
        return __builtin_bit_cast(F, ~below & __builtin_bit_cast(I, v));
#endif
    }
    static F AtMost(F v, float hi)
    {
#if defined(__SSE2__)
        return _mm_min_ps(F{} + hi, v);
#else
        const I above = v > hi;
        return __builtin_bit_cast(F, (above & __builtin_bit_cast(I, F{} + hi)) |
                                         (~above & __builtin_bit_cast(I, v)));
#endif
    }
    static F Sqrt(F v)
    {
#if defined(__SSE2__)
        return _mm_sqrt_ps(v);
#else
        return F{__builtin_sqrtf(v[0]), __builtin_sqrtf(v[1]), __builtin_sqrtf(v[2]), __builtin_sqrtf(v[3])};
#endif
    }
    // One bit per lane whose mask is set.
    static unsigned Bits(I mask)
    {
#if defined(__SSE2__)
        return static_cast<unsigned>(_mm_movemask_ps(__builtin_bit_cast(F, mask)));
#else
        return (mask[0] & 1u) | (mask[1] & 2u) | (mask[2] & 4u) | (mask[3] & 8u);
#endif
    }
    // Per 16-bit half: the larger (Larger) or the smaller.
    template <bool Larger> static I Pick16(I a, I b)
    {
#if defined(__SSE2__)
        const __m128i x = __builtin_bit_cast(__m128i, a);
        const __m128i y = __builtin_bit_cast(__m128i, b);
        return __builtin_bit_cast(I, Larger ? _mm_max_epi16(x, y) : _mm_min_epi16(x, y));
#else
        const S16 x = __builtin_bit_cast(S16, a);
        const S16 y = __builtin_bit_cast(S16, b);
        const S16 take = Larger ? x > y : x < y;
        return __builtin_bit_cast(I, (take & x) | (~take & y));
#endif
    }
};

#if defined(__AVX2__)
struct Lanes8
{
    static constexpr int N = 8;
    using F = float __attribute__((vector_size(32)));
    using I = std::int32_t __attribute__((vector_size(32)));
    using U8 = std::uint8_t __attribute__((vector_size(32)));
    static constexpr I Iota{0, 1, 2, 3, 4, 5, 6, 7};

    static I Gather(const Color32* pixels, const std::uint32_t* at)
    {
        return __builtin_bit_cast(
            I, _mm256_i32gather_epi32(reinterpret_cast<const int*>(pixels), LoadLanes<__m256i>(at), 4));
    }
    static F AtLeast0(F v) { return _mm256_max_ps(F{}, v); }
    static F AtMost(F v, float hi) { return _mm256_min_ps(F{} + hi, v); }
    static F Sqrt(F v) { return _mm256_sqrt_ps(v); }
    static unsigned Bits(I mask)
    {
        return static_cast<unsigned>(_mm256_movemask_ps(__builtin_bit_cast(F, mask)));
    }
    template <bool Larger> static I Pick16(I a, I b)
    {
        const __m256i x = __builtin_bit_cast(__m256i, a);
        const __m256i y = __builtin_bit_cast(__m256i, b);
        return __builtin_bit_cast(I, Larger ? _mm256_max_epi16(x, y) : _mm256_min_epi16(x, y));
    }
};
#endif

template <class I, class V> V Select(I mask, V yes, V no)
{
    return __builtin_bit_cast(V, (mask & __builtin_bit_cast(I, yes)) | (~mask & __builtin_bit_cast(I, no)));
}

// BrushStroke's To8 per lane: clamp to [0, 255], round half up. A NaN lane ends as 0, as the
// scalar conversion does on the targets we build for.
template <class L> typename L::I To8(typename L::F v)
{
    return __builtin_convertvector(L::AtMost(L::AtLeast0(v), 255.0f) + 0.5f, typename L::I) & 0xff;
}

template <class L> typename L::F Channel(typename L::I texel, int shift)
{
    return __builtin_convertvector((texel >> shift) & 0xff, typename L::F);
}

template <class I> I Pack(I r, I g, I b, I a)
{
    return r | (g << 8) | (b << 16) | (a << 24);
}

// 0xff in every byte (channel) of the texels at or above the level.
template <class L> typename L::U8 SolidBytes(typename L::I texels, typename L::U8 level)
{
    return __builtin_bit_cast(typename L::U8, __builtin_bit_cast(typename L::U8, texels) >= level);
}

// BrushStroke::Blend per lane, operation for operation.
template <class L, BlendMode Mode>
typename L::I Blend(const BrushStroke::BlendInputs& in, typename L::I texel, typename L::F falloff)
{
    using F = typename L::F;
    using I = typename L::I;
    const F w = in.strength * falloff;
    if constexpr (Mode == BlendMode::PaintColor)
    {
        const F sa = w * in.clamped.a;
        const F keep = Channel<L>(texel, 24) * (1.0f / 255.0f) * (1.0f - sa);
        const F outA = sa + keep;
        const F scale = 1.0f / outA;
        auto mix = [&](float source, int shift)
        { return To8<L>((source * 255.0f * sa + Channel<L>(texel, shift) * keep) * scale); };
        const I mixed =
            Pack(mix(in.color.r, 0), mix(in.color.g, 8), mix(in.color.b, 16), To8<L>(outA * 255.0f));
        return Select<I>(outA <= 0.0f, texel, mixed);
    }
    else if constexpr (Mode == BlendMode::EraseAlpha)
        return (texel & 0xffffff) | (To8<L>(Channel<L>(texel, 24) * (1.0f - w)) << 24);
    else
    {
        auto toward = [&](float to, int shift)
        {
            const F from = Channel<L>(texel, shift);
            return To8<L>(from + (to * 255.0f - from) * w);
        };
        return Pack(toward(in.clamped.r, 0), toward(in.clamped.g, 8), toward(in.clamped.b, 16),
                    toward(in.clamped.a, 24));
    }
}
} // namespace

template <class L> void StrokeKernel::UseLanes(BlendMode mode)
{
    run_ = &StrokeKernel::RunLanes<L>;
    switch (mode)
    {
    case BlendMode::PaintColor:
        flush_ = &StrokeKernel::FlushLanes<L, BlendMode::PaintColor>;
        break;
    case BlendMode::EraseAlpha:
        flush_ = &StrokeKernel::FlushLanes<L, BlendMode::EraseAlpha>;
        break;
    case BlendMode::Replace:
    default:
        flush_ = &StrokeKernel::FlushLanes<L, BlendMode::Replace>;
        break;
    }
}

template <class L> void StrokeKernel::RunLanes(std::uint32_t begin, std::uint32_t end)
{
    using F = typename L::F;
    using I = typename L::I;
    const float* m = m_;
    const float* o = offset_;
    const float* s = sweep_;
    constexpr std::uint32_t lanes = TexelSurface::Lanes;
    for (std::uint32_t first = begin & ~(lanes - 1); first < end; first += lanes)
    {
        // The distance of every lane of the block; lanes outside [begin, end) are masked off.
        const float* block = chunks_[first >> TexelSurface::ChunkShift] +
                             first % TexelSurface::ChunkSize / lanes * (3 * lanes);
        alignas(32) float d2[lanes];
        unsigned inside = 0;
        for (std::uint32_t part = 0; part < lanes; part += L::N)
        {
            const F x = LoadLanes<F>(block + part);
            const F y = LoadLanes<F>(block + lanes + part);
            const F z = LoadLanes<F>(block + 2 * lanes + part);
            // glm's order: (m0 x + m1 y) + m2 z, then the offset; dots summed x, y, then z.
            const F qx = m[0] * x + m[3] * y + m[6] * z + o[0];
            const F qy = m[1] * x + m[4] * y + m[7] * z + o[1];
            const F qz = m[2] * x + m[5] * y + m[8] * z + o[2];
            const F t = L::AtMost(L::AtLeast0((qx * s[0] + qy * s[1] + qz * s[2]) * invSweep2_), 1.0f);
            const F rx = qx - s[0] * t;
            const F ry = qy - s[1] * t;
            const F rz = qz - s[2] * t;
            const F d = rx * rx + ry * ry + rz * rz;
            std::memcpy(d2 + part, &d, sizeof d);
            const I within = ~(d >= radius2_);
            inside |= L::Bits(within) << part;
        }
        if (first < begin)
            inside &= 0xffu << (begin - first);
        if (first + lanes > end)
            inside &= 0xffu >> (first + lanes - end);
        if (inside == 0)
            continue;

        // The block's pixels straight to the buffer, then (unless every lane is inside) a
        // branch-free compaction to the lanes inside.
        const std::uint32_t base = bases_[first >> TexelSurface::BaseShift];
        std::uint32_t* pixel = pixel_ + buffered_;
        if ((base & TexelSurface::FarGroup) != 0)
            std::memcpy(pixel, far_ + (base & ~TexelSurface::FarGroup) + first % TexelSurface::BaseGroup,
                        lanes * sizeof(std::uint32_t));
        else
            for (std::uint32_t lane = 0; lane < lanes; ++lane)
                pixel[lane] = base + offsets_[first + lane];
        // The blend reads and writes these texels a few hundred entries later: start fetching
        // their lines now (a block's texels mostly share one or two).
        __builtin_prefetch(pixels_ + pixel[0], 1);
        __builtin_prefetch(pixels_ + pixel[lanes - 1], 1);
        std::uint32_t n = buffered_;
        if (inside == (1u << lanes) - 1)
        {
            std::memcpy(distance2_ + n, d2, sizeof d2);
            n += lanes;
        }
        else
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

template <class L, BlendMode Mode> void StrokeKernel::FlushLanes()
{
    using F = typename L::F;
    using I = typename L::I;
    using U8 = typename L::U8;
    constexpr int N = L::N;
    const std::uint32_t n = buffered_;
    // Pad the last group with a real texel; its lanes are masked off below.
    for (std::uint32_t j = n; j % N != 0; ++j)
    {
        distance2_[j] = distance2_[n - 1];
        pixel_[j] = pixel_[n - 1];
    }
    // Per counter, per texel lane and channel byte: solid after less solid before. A flush holds
    // at most (Capacity + Lanes) / 4 groups, so the signed bytes cannot overflow.
    static_assert((Capacity + TexelSurface::Lanes) / 4 <= 127);
    const std::size_t counters = counterCount_;
    const std::size_t vectorCounters = Least(counters, MaxVectorCounters);
    U8 levels[MaxVectorCounters]{};
    U8 tally[MaxVectorCounters]{};
    for (std::size_t c = 0; c < vectorCounters; ++c)
        levels[c] = U8{} + static_cast<std::uint8_t>(Least(counter_[c].level, 255u));
    I changed{};
    // The changed texels' x | y << 16 (when both fit 15 bits), their largest and smallest per
    // 16-bit half.
    constexpr std::int32_t noXY = 0x7fff7fff;
    I maxXY{};
    I minXY = I{} + noXY;
    const float hard = hardness_;
    const std::uint32_t width = width_;
    for (std::uint32_t j = 0; j < n; j += N)
    {
        const F d2 = LoadLanes<F>(distance2_ + j);
        const F d = L::Sqrt(d2) * invRadius_;
        const F s = (1.0f - d) / (1.0f - hard);
        const F smooth = s * s * (3.0f - 2.0f * s);
        const F soft = Select<I>(d <= hard, F{} + 1.0f, Select<I>(d >= 1.0f, F{}, smooth));
        const F falloff = Select<I>(d2 <= hardRadius2_, F{} + 1.0f, soft);

        const I was = L::Gather(pixels_, pixel_ + j);
        const I now = Blend<L, Mode>(blend_, was, falloff);
        alignas(32) std::uint32_t texel[N];
        std::memcpy(texel, &now, sizeof texel);
        const std::uint32_t live = Least<std::uint32_t>(N, n - j);
        for (std::uint32_t lane = 0; lane < live; ++lane)
            std::memcpy(static_cast<void*>(pixels_ + pixel_[j + lane]), &texel[lane], 4);

        const I differs = (now != was) & (L::Iota < static_cast<std::int32_t>(live));
        changed -= differs;
        // A texel that did not change adds nothing: it is as solid as before.
        for (std::size_t c = 0; c < vectorCounters; ++c)
        {
            const U8 delta = SolidBytes<L>(was, levels[c]) - SolidBytes<L>(now, levels[c]);
            tally[c] += delta & __builtin_bit_cast(U8, differs);
        }
        for (std::size_t c = MaxVectorCounters; c < counters; ++c)
            for (std::uint32_t lane = 0; lane < live; ++lane)
                for (int ch = 0; ch < 4; ++ch)
                {
                    const unsigned level = counter_[c].level;
                    const unsigned before = (static_cast<std::uint32_t>(was[lane]) >> (ch * 8)) & 0xffu;
                    const unsigned after = (static_cast<std::uint32_t>(now[lane]) >> (ch * 8)) & 0xffu;
                    counter_[c].delta[ch] +=
                        static_cast<int>(after >= level) - static_cast<int>(before >= level);
                }

        const I p = LoadLanes<I>(pixel_ + j);
        if (!packedXY_)
        {
            for (std::uint32_t lane = 0; lane < live; ++lane)
                if (differs[lane] != 0)
                {
                    const auto at = static_cast<std::uint32_t>(p[lane]);
                    minX_ = Least(minX_, static_cast<int>(at % width));
                    maxX_ = Most(maxX_, static_cast<int>(at % width));
                    minY_ = Least(minY_, static_cast<int>(at / width));
                    maxY_ = Most(maxY_, static_cast<int>(at / width));
                }
            continue;
        }
        I xy{};
        if (widthMask_ >= 0)
            xy = (p & widthMask_) | ((p >> widthShift_) << 16);
        else
            for (int lane = 0; lane < N; ++lane)
            {
                const auto at = static_cast<std::uint32_t>(p[lane]);
                xy[lane] = static_cast<std::int32_t>((at % width) | (at / width) << 16);
            }
        maxXY = L::template Pick16<true>(maxXY, xy & differs);
        minXY = L::template Pick16<false>(minXY, xy | (~differs & noXY));
    }
    buffered_ = 0;

    for (std::size_t c = 0; c < vectorCounters; ++c)
        for (int b = 0; b < 4 * N; ++b)
            counter_[c].delta[b % 4] += static_cast<std::int8_t>(tally[c][b]);
    for (int lane = 0; lane < N; ++lane)
    {
        changed_ += static_cast<std::size_t>(changed[lane]);
        if ((minXY[lane] & 0xffff) > (maxXY[lane] & 0xffff))
            continue; // nothing changed in this lane
        minX_ = Least(minX_, minXY[lane] & 0xffff);
        maxX_ = Most(maxX_, maxXY[lane] & 0xffff);
        minY_ = Least(minY_, minXY[lane] >> 16);
        maxY_ = Most(maxY_, maxXY[lane] >> 16);
    }
}

} // namespace Engine::Paint

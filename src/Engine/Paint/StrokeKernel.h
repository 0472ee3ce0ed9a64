#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Paint/BrushStroke.h"
#include "Engine/Render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Engine::Paint
{

class TexelSurface;

// The per-texel work of one stroke over runs of a surface's entries, a vector of texels at a
// time: distances for whole blocks of positions, a compaction to the texels inside the sphere,
// then falloff, blend, write-back, counter deltas and the dirty box on those alone. The
// arithmetic per texel is the plain scalar formula's, operation for operation, so the bytes
// match it whatever the lane width.
class StrokeKernel
{
public:
    // The stroke in the object's terms: world offset of an object point p is linear * p + offset,
    // measured against the segment 0..sweep.
    struct Setup
    {
        glm::mat3 linear;
        Vector3 offset;
        Vector3 sweep;
        float invSweep2;
        float radius2;
        float invRadius;
        float hardRadius2;
    };
    struct Counter
    {
        unsigned level;
        std::ptrdiff_t delta[4]; // solid texels gained per channel
    };

    StrokeKernel(const Setup& setup, const BrushStroke& stroke, const TexelSurface& surface, Color32* pixels,
                 int width, const std::vector<unsigned>& counterLevels);

    // Entries [begin, end) of one chunk of the surface.
    void Run(std::uint32_t begin, std::uint32_t end) { (this->*run_)(begin, end); }
    // Processes what is still buffered; call once after the last run.
    void Finish();

    std::size_t Touched() const { return touched_; }
    std::size_t Changed() const { return changed_; }
    // The changed texels' box, inclusive; meaningful when Changed() > 0.
    int X0() const { return minX_; }
    int X1() const { return maxX_; }
    int Y0() const { return minY_; }
    int Y1() const { return maxY_; }
    const std::vector<Counter>& Counters() const { return counters_; }

    // Eight lanes (AVX2) where the processor has them, else four; the bytes are the same either
    // way. Tests and benchmarks clear it to run the four-lane build.
    static bool wideLanes;
    static bool WideLanesAvailable();

private:
    static constexpr std::uint32_t Capacity = 256;
    // Counters whose deltas are summed a vector at a time; any further ones go per texel.
    static constexpr std::size_t MaxVectorCounters = 4;
    template <class L> void UseLanes(BlendMode mode);
    template <class L> void RunLanes(std::uint32_t begin, std::uint32_t end);
    template <class L, BlendMode Mode> void FlushLanes();
    void UseAvx2(BlendMode mode);

    // What the lane loops read, as plain values: the eight-lane build is compiled for another
    // instruction set and must not call (and so emit its own copy of) any shared inline function.
    float m_[9]; // linear, column by column
    float offset_[3];
    float sweep_[3];
    float invSweep2_;
    float radius2_;
    float invRadius_;
    float hardRadius2_;
    BrushStroke::BlendInputs blend_;
    float hardness_;
    const float* const* chunks_;
    const std::uint32_t* bases_;
    const std::uint16_t* offsets_;
    const std::uint32_t* far_;
    Color32* pixels_;
    std::uint32_t width_;
    std::int32_t widthMask_; // width - 1 for a power-of-two width, else -1
    int widthShift_;
    bool packedXY_;
    void (StrokeKernel::*run_)(std::uint32_t, std::uint32_t);
    void (StrokeKernel::*flush_)();
    std::vector<Counter> counters_;
    Counter* counter_;
    std::size_t counterCount_;

    std::size_t touched_ = 0;
    std::size_t changed_ = 0;
    int minX_ = std::numeric_limits<int>::max();
    int maxX_ = -1;
    int minY_ = std::numeric_limits<int>::max();
    int maxY_ = -1;
    // Texels inside the sphere waiting for the blend: squared distance and pixel index.
    std::uint32_t buffered_ = 0;
    alignas(32) float distance2_[Capacity + 8];
    alignas(32) std::uint32_t pixel_[Capacity + 8];
};

} // namespace Engine::Paint

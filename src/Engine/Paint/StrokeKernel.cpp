/*
 * Copies a stroke's transform, brush and surface data into plain members, then picks lane width
 * and blend mode once, through two member pointers. Runs fill a buffer that is blended when it
 * reaches capacity, and Finish blends the rest.
 */
#include "Engine/Paint/StrokeKernel.h"

#include "Engine/Paint/StrokeLanes.h"

#include <bit>

namespace Engine::Paint
{

bool StrokeKernel::wideLanes = StrokeKernel::WideLanesAvailable();

bool StrokeKernel::WideLanesAvailable()
{
#if defined(__x86_64__) || defined(__i386__)
    // First asked from a static initialiser, which may run before the library sets up its answer.
    static const bool avx2 = []
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
#else
    return false;
#endif
}

// Keeps pointers into the surface and the pixels, so both must outlive the kernel. A power-of-two
// width splits pixel indices by mask and shift: at width 1024, index 2050 is x = 2050 & 1023 = 2,
// y = 2050 >> 10 = 2.
StrokeKernel::StrokeKernel(const Setup& setup, const BrushStroke& stroke, const TexelSurface& surface,
                           Color32* pixels, int width, const std::vector<unsigned>& counterLevels)
    : invSweep2_(setup.invSweep2), radius2_(setup.radius2), invRadius_(setup.invRadius),
      hardRadius2_(setup.hardRadius2), blend_(stroke.Inputs()), hardness_(Math::Clamp01(stroke.hardness)),
      chunks_(surface.PositionChunks()), bases_(surface.PixelBases()), offsets_(surface.PixelOffsets()),
      far_(surface.Far()), pixels_(pixels), width_(static_cast<std::uint32_t>(width)),
      widthMask_((width & (width - 1)) == 0 ? width - 1 : -1),
      widthShift_(std::countr_zero(static_cast<unsigned>(width))),
      packedXY_(width <= 0x7fff && surface.Height() <= 0x7fff)
{
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            m_[column * 3 + row] = setup.linear[column][row];
    for (int axis = 0; axis < 3; ++axis)
    {
        offset_[axis] = setup.offset[axis];
        sweep_[axis] = setup.sweep[axis];
    }
    counters_.reserve(counterLevels.size());
    for (const unsigned level : counterLevels)
        counters_.push_back({level, {}});
    // Taken after the last push_back, since growing the vector would leave it dangling.
    counter_ = counters_.data();
    counterCount_ = counters_.size();
#if defined(__x86_64__) || defined(__i386__)
    // The flag is public and may be set on any processor, so support is checked again.
    if (wideLanes && WideLanesAvailable())
    {
        UseAvx2(stroke.mode);
        return;
    }
#endif
    UseLanes<Lanes4>(stroke.mode);
}

void StrokeKernel::Finish()
{
    // Up to 255 texels can still wait here; the changed count, counter deltas and box are complete
    // only after this.
    if (buffered_ > 0)
        (this->*flush_)();
}

} // namespace Engine::Paint

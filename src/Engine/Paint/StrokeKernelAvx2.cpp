// The stroke kernel's eight-lane build: this file alone is compiled for AVX2 (see
// src/CMakeLists.txt), and StrokeKernel picks it only on a processor that has it.
#if defined(__x86_64__) || defined(__i386__)
#include "Engine/Paint/StrokeLanes.h"

namespace Engine::Paint
{

void StrokeKernel::UseAvx2(BlendMode mode)
{
    run_ = &StrokeKernel::RunLanes<Lanes8>;
    switch (mode)
    {
    case BlendMode::PaintColor:
        flush_ = &StrokeKernel::FlushLanes<Lanes8, BlendMode::PaintColor>;
        break;
    case BlendMode::EraseAlpha:
        flush_ = &StrokeKernel::FlushLanes<Lanes8, BlendMode::EraseAlpha>;
        break;
    case BlendMode::Replace:
    default:
        flush_ = &StrokeKernel::FlushLanes<Lanes8, BlendMode::Replace>;
        break;
    }
}

} // namespace Engine::Paint
#endif

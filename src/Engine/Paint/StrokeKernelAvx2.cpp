// The stroke kernel's eight-lane build: this file alone is compiled for AVX2 (see
// src/CMakeLists.txt), and StrokeKernel picks it only on a processor that has it.
#if defined(__x86_64__) || defined(__i386__)
#if !defined(__AVX2__)
#error "StrokeKernelAvx2.cpp is built with -mavx2 on x86 (src/CMakeLists.txt)"
#endif
#include "Engine/Paint/StrokeLanes.h"

namespace Engine::Paint
{

void StrokeKernel::UseAvx2(BlendMode mode)
{
    UseLanes<Lanes8>(mode);
}

} // namespace Engine::Paint
#endif

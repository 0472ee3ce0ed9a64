#pragma once

#include "Engine/Di/IInitializable.h"

namespace Utility
{

// The frame-rate cap: 30 on weak devices, 60 elsewhere (the window host paces frames by it).
class QualityController : public Engine::Di::IInitializable
{
public:
    void Initialize() override;
};

} // namespace Utility

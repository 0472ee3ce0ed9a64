#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutSelfController.h"

namespace Engine::UI
{

// Sizes its own rectangle to what its content asks for (a layout group's children, a text's
// lines), on each axis that is not left unconstrained. A scroll view's content usually has one.
class ContentSizeFitter : public Component, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutSelf() override;
};

} // namespace Engine::UI

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine::UI
{
class Image;
}

namespace UI::Widget
{

// The Loading scene's progress bar: an image drawn partly filled.
class LoadingBarWidget : public Engine::Component
{
public:
    LoadingBarWidget(Engine::UI::Image& fillImage, float fillingAnimationDuration);

    // Animates the fill toward fillAmount; once a fill toward 1 or more completes, the bar is full.
    void UpdateProgress(float fillAmount);

    Engine::Event<> OnProgressBarFilled;

    Engine::UI::Image* LoadingFillImage() const { return loadingFillImage_.Get(); }

private:
    Engine::Ref<Engine::UI::Image> loadingFillImage_;
    float fillingAnimationDuration_;
};

} // namespace UI::Widget

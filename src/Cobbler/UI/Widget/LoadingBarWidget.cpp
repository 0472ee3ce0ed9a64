#include "Cobbler/UI/Widget/LoadingBarWidget.h"

#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/Image.h"

namespace UI::Widget
{

LoadingBarWidget::LoadingBarWidget(Engine::UI::Image& fillImage, float fillingAnimationDuration)
    : loadingFillImage_(&fillImage), fillingAnimationDuration_(fillingAnimationDuration)
{
}

void LoadingBarWidget::UpdateProgress(float fillAmount)
{
    // Only tweens aimed at the widget itself stop; an earlier fill tween on the image keeps
    // running, but the newer one writes the value last, so the bar follows the newer target.
    Engine::Tweening::Tweens::Kill(this);
    Engine::Ref<LoadingBarWidget> self(this);
    auto fill = Engine::Tweening::Tweens::Fill(loadingFillImage_, fillAmount, fillingAnimationDuration_)
                    .SetEase(Engine::Tweening::Ease::InCubic);
    fill.OnComplete().Add(
        [self, fillAmount]
        {
            if (fillAmount >= 1.0f && self)
                self->OnProgressBarFilled.Raise();
        });
}

} // namespace UI::Widget

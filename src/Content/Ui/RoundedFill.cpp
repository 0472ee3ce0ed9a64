/*
 * Copies the image's fill amount into its rectangle's width on each late update.
 */
#include "Content/Ui/RoundedFill.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"

#include <algorithm>

namespace Content::Ui
{

RoundedFill::RoundedFill(Engine::UI::Image& image, float fullWidth) : image_(&image), fullWidth_(fullWidth) {}

void RoundedFill::LateUpdate()
{
    if (!image_)
        return;
    Engine::RectTransform& rect = *image_->GetSceneObject().GetRectTransform();
    const float amount = image_->FillAmount();
    // With a full width of 500 and a height of 40, an amount of 0.5 gives 250, while 0.05 gives 25
    // and is raised to 40.
    rect.sizeDelta.x = amount > 0.0f ? std::max(rect.sizeDelta.y, amount * fullWidth_) : 0.0f;
}

} // namespace Content::Ui

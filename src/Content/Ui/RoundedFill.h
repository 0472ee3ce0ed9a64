#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine::UI
{
class Image;
}

namespace Content::Ui
{

// Shows a sliced (rounded) image's fill amount as its width, so a progress bar keeps its round
// ends while it grows where a filled image would cut them square. The image's rectangle is
// pinned at its left; it is `fullWidth` wide at 1, never narrower than its height while above 0,
// and nothing at 0.
class RoundedFill : public Engine::Component
{
public:
    RoundedFill(Engine::UI::Image& image, float fullWidth);

    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::Image> image_;
    float fullWidth_;
};

} // namespace Content::Ui

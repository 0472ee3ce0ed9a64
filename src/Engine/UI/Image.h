#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"

#include <memory>

namespace Engine::UI
{

enum class ImageType
{
    Simple, // the sprite stretched over the rectangle
    Sliced, // the sprite's borders kept, the middle stretched (panels, buttons)
    Filled, // a part of the sprite shown, from an origin, by the fill amount
};

enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial360,
};

// Fill origins: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all four (the
// edge the sweep starts from, at its middle).
enum class FillOrigin
{
    Left,
    Right,
    Bottom,
    Top,
};

// Draws a sprite (or plain colour without one) over its rectangle.
class Image : public Graphic
{
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Simple and filled images: fit the sprite's aspect inside the rectangle, centred.
    bool preserveAspect = false;
    // Sliced images: draw the middle part.
    bool fillCenter = true;
    // Sliced images: sprite pixels per canvas unit of the borders (2 halves the corners).
    float pixelsPerUnitMultiplier = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    std::shared_ptr<Texture2D> MainTexture() const override;
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Rect DrawingRect(const Rect& rect) const;
    void AddSliced(UiMesh& mesh, const Rect& rect, Color32 vertexColor) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, Color32 vertexColor) const;
    void AddRadial(UiMesh& mesh, const Rect& rect, Color32 vertexColor) const;
    Vector2 UvAt(Vector2 fraction) const;

    float fillAmount_ = 1.0f;
};

} // namespace Engine::UI

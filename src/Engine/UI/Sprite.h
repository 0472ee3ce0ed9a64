#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <memory>
#include <string>

namespace Engine::UI
{

// A rectangle of a texture drawn by images: its area in texture pixels, a pivot and the
// borders (left, bottom, right, top, in pixels) that sliced images keep unstretched.
class Sprite
{
public:
    // Throws when the rectangle leaves the texture or the borders overlap.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, Vector4 border = Vector4(0.0f),
                                          std::string name = {});

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    Vector4 Border() const { return border_; }
    bool HasBorder() const { return border_ != Vector4(0.0f); }
    Vector2 Size() const { return {rect_.width, rect_.height}; }

    // The rectangle in texture coordinates (0..1, v up).
    Rect UvRect() const;
    // Texture coordinates of a point given as a fraction of the sprite rectangle.
    Vector2 UvAt(Vector2 fraction) const;

private:
    Sprite() = default;

    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f};
    Vector4 border_{0.0f};
};

} // namespace Engine::UI

/*
 * Builds sprites and maps their pixel rectangles to texture coordinates. Create checks its input
 * before building anything, so the UV methods can rely on a texture of non-zero size.
 */
#include "Engine/UI/Sprite.h"

#include <stdexcept>

namespace Engine::UI
{

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       Vector4 border, std::string name)
{
    if (!texture)
        throw std::invalid_argument("Sprite '" + name + "' needs a texture");
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f ||
        rect.x + rect.width > width || rect.y + rect.height > height)
        throw std::invalid_argument("Sprite '" + name + "' rectangle lies outside its texture");
    // Opposite borders may meet exactly, which leaves no middle part.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
        border.y + border.w > rect.height)
        throw std::invalid_argument("Sprite '" + name + "' borders overlap or are negative");
    // The constructor is private, so std::make_shared cannot be used.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->name_ = std::move(name);
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->border_ = border;
    return sprite;
}

Rect Sprite::UvRect() const
{
    const auto width = static_cast<float>(texture_->Width());
    const auto height = static_cast<float>(texture_->Height());
    // A 64 pixel wide rectangle at x 32 of a 256 pixel texture gives x 0.125 and width 0.25.
    return {rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height};
}

Vector2 Sprite::UvAt(Vector2 fraction) const
{
    const Rect uv = UvRect();
    // Fractions are not clamped; values beyond 0..1 land outside the sprite.
    return {uv.x + fraction.x * uv.width, uv.y + fraction.y * uv.height};
}

} // namespace Engine::UI

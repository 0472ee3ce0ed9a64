#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Render/Texture2D.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine::Paint
{

class PaintableTexture;

enum class Channel
{
    Red,
    Green,
    Blue,
    Alpha,
};

// Coverage of a paintable texture: for each channel, the fraction of the used texels (those
// the UV layout covers) whose value is solid, i.e. at least the threshold. Every ratio reads
// 0 until the first count; from then on the paintable texture reports each texel it changes,
// so a ratio is always current and reading it costs O(1).
//
// The counter counts at its Start unless countOnStart is cleared (then Count() starts it).
// Once counting it follows the texture whether or not the component is enabled, so a meter
// that switches on later still reads the truth.
class ChannelCounter : public Component
{
public:
    ChannelCounter() = default;
    explicit ChannelCounter(PaintableTexture* target, float threshold = 0.5f);
    ~ChannelCounter() override;

    bool countOnStart = true;

    // The paintable texture counted; by default the one on this object (looked up at Awake).
    PaintableTexture* Target() const { return target_; }
    void SetTarget(PaintableTexture* target);
    // Solid means value / 255 >= threshold (clamped to [0, 1]). Changing it recounts once
    // counting has begun.
    float Threshold() const { return threshold_; }
    void SetThreshold(float threshold);

    // Counts every used texel (O(texture)) and keeps the counts current from then on.
    // Logs an error and stays at 0 when there is no target or its mesh cannot be painted.
    void Count();
    bool HasCounted() const { return counted_; }

    float Ratio(Channel channel) const;
    float RedRatio() const { return Ratio(Channel::Red); }
    float GreenRatio() const { return Ratio(Channel::Green); }
    float BlueRatio() const { return Ratio(Channel::Blue); }
    float AlphaRatio() const { return Ratio(Channel::Alpha); }
    std::size_t SolidCount(Channel channel) const { return solid_[static_cast<std::size_t>(channel)]; }
    std::size_t UsedTexelCount() const { return used_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class PaintableTexture;

    // A stroke's net change per channel, reported once per stroke.
    void AddSolid(const std::array<std::ptrdiff_t, 4>& delta)
    {
        for (std::size_t c = 0; c < 4; ++c)
            solid_[c] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(solid_[c]) + delta[c]);
    }
    // Full count over the target's used texels; the target calls it after edits it cannot
    // follow texel by texel (a fill, a rebake, a write that bypassed it).
    void Recount();
    void Release();

    PaintableTexture* target_ = nullptr;
    float threshold_ = 0.5f;
    unsigned level_ = 128;
    bool counted_ = false;
    std::size_t used_ = 0;
    std::array<std::size_t, 4> solid_{};
};

} // namespace Engine::Paint

/*
 * Keeps, for each channel, a count of used texels at or above a threshold. Count attaches the
 * counter to its target and makes one full pass; after that the target adds per-stroke differences
 * or calls Recount when it cannot follow an edit. Both sides hold raw pointers to each other, so
 * each detaches itself from the other before it goes away.
 */
#include "Engine/Paint/ChannelCounter.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Paint/PaintableTexture.h"

#include <cmath>
#include <span>

namespace Engine::Paint
{

ChannelCounter::ChannelCounter(PaintableTexture* target, float threshold) : target_(target)
{
    SetThreshold(threshold);
}

ChannelCounter::~ChannelCounter()
{
    Release();
}

void ChannelCounter::SetTarget(PaintableTexture* target)
{
    if (target == target_)
        return;
    // Remembered before the reset, so a counter that was already running goes on with the new
    // target, while one that never started stays idle.
    const bool wasCounting = counted_;
    Release();
    target_ = target;
    counted_ = false;
    solid_ = {};
    used_ = 0;
    if (wasCounting && target_)
        Count();
}

void ChannelCounter::SetThreshold(float threshold)
{
    // Comparing whole 8-bit levels later avoids a division per texel. A threshold of 0 gives level
    // 0, which makes every used texel solid.
    threshold_ = Math::Clamp01(threshold);
    // value / 255 >= threshold, in whole steps (the tolerance keeps 0.5 at 128, not 129).
    level_ = static_cast<unsigned>(std::ceil(threshold_ * 255.0f - 1e-3f));
    if (counted_)
        Recount();
}

void ChannelCounter::Awake()
{
    if (!target_)
        target_ = GetSceneObject().GetComponent<PaintableTexture>();
}

void ChannelCounter::Start()
{
    if (countOnStart && !counted_)
        Count();
}

void ChannelCounter::OnDestroy()
{
    Release();
}

void ChannelCounter::Count()
{
    if (!target_)
    {
        Log::Error("ChannelCounter on '" + Name() + "': no paintable texture to count");
        return;
    }
    // Baking (or catching up with a direct edit) recounts the counters already attached; this
    // one joins afterwards and counts once itself.
    target_->Surface();
    target_->SyncExternalEdits();
    target_->AddCounter(*this);
    // Set even when there is no surface yet: the counts stay 0 until a later bake recounts the
    // attached counters.
    counted_ = true;
    Recount();
}

void ChannelCounter::Recount()
{
    solid_ = {};
    used_ = 0;
    const TexelSurface* surface = target_ ? target_->surface_.get() : nullptr;
    if (!surface)
        return;
    const Color32* pixels = target_->Texture()->Pixels().data();
    // In pixel order: a linear read, where grid order scatters across the texture.
    for (const TexelSurface::PixelRun run : surface->PixelRuns())
        for (const Color32 c : std::span(pixels + run.first, run.count))
        {
            solid_[0] += c.r >= level_;
            solid_[1] += c.g >= level_;
            solid_[2] += c.b >= level_;
            solid_[3] += c.a >= level_;
        }
    used_ = surface->UsedTexelCount();
}

float ChannelCounter::Ratio(Channel channel) const
{
    if (!counted_)
        return 0.0f;
    // Must come before the counts are read, since it may run Recount on this very counter. With
    // the target gone, the last counts still answer.
    if (target_)
        target_->SyncExternalEdits();
    if (used_ == 0)
        return 0.0f;
    return static_cast<float>(solid_[static_cast<std::size_t>(channel)]) / static_cast<float>(used_);
}

void ChannelCounter::Release()
{
    // Runs from both OnDestroy and the destructor; removing a counter that is no longer listed
    // does nothing.
    if (target_)
        target_->RemoveCounter(*this);
}

} // namespace Engine::Paint

#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

struct UiVertex
{
    Vector2 position{0.0f}; // screen pixels, origin bottom-left
    Vector2 uv{0.0f};
    Color32 color{255, 255, 255, 255};
};

struct UiDrawCommand
{
    std::shared_ptr<Texture2D> texture; // null: plain white
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    PixelRect clip; // screen pixels, when clipped
};

// Triangles the UI draws this frame, back to front. The UI system fills it through the
// provider; renderers draw it over the 3D view.
struct UiDrawList
{
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear()
    {
        vertices.clear();
        indices.clear();
        commands.clear();
    }

    using Provider = std::function<void(UiDrawList&)>;
    static void SetProvider(Provider provider) { ProviderSlot() = std::move(provider); }
    static void Collect(UiDrawList& list)
    {
        list.Clear();
        if (ProviderSlot())
            ProviderSlot()(list);
    }

private:
    static Provider& ProviderSlot()
    {
        static Provider provider;
        return provider;
    }
};

} // namespace Engine

#pragma once

#include "Content/Models/ShoeLook.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture2D.h"

#include <initializer_list>
#include <memory>

namespace Content::Models
{

// Materials and procedural textures of the bodies. The surfaces the coverage meters read keep
// their red below one half until painted: the worn and clean looks read as unpainted, foam
// (FoamColor) and paint colours with red above one half read as painted.
class ShoeLooks
{
public:
    static constexpr Engine::Color FoamColor{1.0f, 0.98f, 0.95f, 1.0f};
    // Paint colours for the spray (red above one half, so painting counts).
    static constexpr Engine::Color DefaultPaint{0.95f, 0.38f, 0.42f, 1.0f};

    // Fills a texture laid out like ShoeModel::upper's UVs (any size) with a look; `paint` is
    // used by ShoeLook::Painted only.
    static void FillUpper(Engine::Texture2D& texture, ShoeLook look, Engine::Color paint = DefaultPaint);
    static std::shared_ptr<Engine::Texture2D> UpperTexture(int size, ShoeLook look,
                                                           Engine::Color paint = DefaultPaint);
    // The look's texture for uppers that are never painted (a body that only shows the look): one
    // texture per look and size, made on first use and shared by every caller, so such bodies copy
    // and upload nothing. Main thread only; nothing may paint it.
    static std::shared_ptr<Engine::Texture2D> SharedUpperTexture(int size, ShoeLook look,
                                                                 Engine::Color paint = DefaultPaint);
    // Starts filling, on worker threads, the upper looks and the wash layer of `size` that
    // textures made later will copy; looks already filled or started are left alone.
    static void Prefetch(int size, std::initializer_list<ShoeLook> looks, Engine::Color paint = DefaultPaint);
    // Foam and grime with solid alpha everywhere, for the wash layer (ShoeModel::upperShell):
    // washing erases its alpha.
    static void FillWashLayer(Engine::Texture2D& texture);

    // Lit material of the upper; its main texture is a new UpperTexture of `textureSize`
    // (a paintable texture replaces it in the renderer's copy).
    static std::shared_ptr<Engine::Material> Upper(ShoeLook look, int textureSize = 512,
                                                   Engine::Color paint = DefaultPaint);
    // The same material showing a texture of the caller's.
    static std::shared_ptr<Engine::Material> Upper(std::shared_ptr<Engine::Texture2D> texture);
    // Transparent material with a new wash-layer texture.
    static std::shared_ptr<Engine::Material> WashLayer(int textureSize = 512);
    // Vertex-coloured lit materials; worn ones are dulled and tinted with grime.
    static std::shared_ptr<Engine::Material> Sole(ShoeLook look);
    static std::shared_ptr<Engine::Material> Trim(ShoeLook look);
    static std::shared_ptr<Engine::Material> Laces(ShoeLook look);
    // The dark gap under the torn flaps.
    static std::shared_ptr<Engine::Material> TearGap();
};

} // namespace Content::Models

/*
 * Drives a stamping target from component callbacks: start-up builds it, clears it and shows it on
 * the surface, the commands then stamp or clear it, and destruction releases it.
 */
#include "VazeZavOzur/Textures/Renderer/TextureRendererTest.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Geometry/Utils/UVRectMapper.h"

namespace VazeZavOzur::Textures::Renderer
{

void TextureRendererTest::Awake()
{
    // The target is built before the surface is checked, so the commands still work when the
    // renderer or mesh is absent.
    tr_ = std::make_unique<TextureRenderer>(rect, rendererProps, resolution);
    tr_->Clear(backgroundColor);
    if (!renderer || !filter || !filter->GetMesh())
    {
        Engine::Log::Error("TextureRendererTest: needs a renderer and a mesh filter with a mesh");
        return;
    }
    renderer->GetMaterial().mainTexture = tr_->Texture()->ColorTexture();
    Geometry::Utils::UVRectMapper::Map(renderer->GetTransform(), *filter->GetMesh(), rect);
}

void TextureRendererTest::OnDestroy()
{
    if (tr_)
        tr_->Dispose();
}

void TextureRendererTest::Render()
{
    if (tr_)
        tr_->Render(tex, pos, scale, color);
}

void TextureRendererTest::Clear()
{
    if (tr_)
        tr_->Clear(backgroundColor);
}

} // namespace VazeZavOzur::Textures::Renderer

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Texture2D.h"
#include "VazeZavOzur/Textures/Renderer/TextureRenderer.h"

#include <memory>

namespace VazeZavOzur::Textures::Renderer
{

// Editor check of the texture renderer: shows its target on `renderer`'s surface (UVs mapped onto the
// rectangle) and stamps `tex` on command.
class TextureRendererTest : public Engine::Component
{
public:
    TextureRendererProps rendererProps;
    int resolution = 256;
    Engine::Color backgroundColor = Engine::Color::Black();
    Engine::Rect rect{0, 0, 1, 1};
    std::shared_ptr<Engine::Texture2D> tex;
    Engine::Color color = Engine::Color::White();
    Engine::Vector2 pos{0.0f};
    float scale = 1.0f;
    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::Ref<Engine::MeshFilter> filter;

    void Awake() override;
    void OnDestroy() override;

    // The editor command that stamps `tex` at `pos`.
    void Render();
    // The editor command that clears to the background colour.
    void Clear();

    TextureRenderer* Renderer() const { return tr_.get(); }

private:
    std::unique_ptr<TextureRenderer> tr_;
};

} // namespace VazeZavOzur::Textures::Renderer

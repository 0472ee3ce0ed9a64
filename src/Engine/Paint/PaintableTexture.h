#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Paint/BrushStroke.h"
#include "Engine/Paint/TexelSurface.h"
#include "Engine/Render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Mesh;
}

namespace Engine::Paint
{

class ChannelCounter;

// A texture that brushes paint into, on an object with a MeshFilter and a MeshRenderer. At
// Awake it puts its texture into the renderer's own copy of material `materialIndex` (the
// main texture, or the named texture property). The pixels stay on the CPU; every stroke
// marks only the rectangle of the texels it changed, which is all the renderer uploads.
//
// Write through Paint and Fill so the channel counters stay current; an edit made directly on
// the Texture2D is noticed by its version and answered with a full recount.
class PaintableTexture : public Component
{
public:
    PaintableTexture(int width, int height, Color32 fill = {255, 255, 255, 255});
    // Paints into an existing texture (its current pixels are the starting state).
    explicit PaintableTexture(std::shared_ptr<Texture2D> texture);
    ~PaintableTexture() override;

    int uvChannel = 0;
    int materialIndex = 0;
    std::string textureProperty; // empty: the material's main texture

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    // Baked on first use and again whenever the mesh changes, and kept with the mesh
    // (TexelSurface::Shared): every texture of the same size on it shares the bake, later ones
    // included. Null (with an error logged once) when the object has no mesh or the mesh has no
    // usable UV channel. A bake takes tens of milliseconds at 1024 x 1024: make it ahead on a
    // worker (TexelSurface::SharedLater) or call this where a hitch does not show, not on a
    // stage's first frame.
    const TexelSurface* Surface();
    // Whether the surface is being baked elsewhere (or its job has yet to run): Surface() would
    // wait for it.
    bool IsSurfaceBaking() const;

    // Paints the stroke (world space) into the used texels it reaches.
    StrokeResult Paint(const BrushStroke& stroke);
    // Sets every texel; the counters recount.
    void Fill(Color32 color);

    // Paintable textures on active objects, in the order they became active.
    static const std::vector<PaintableTexture*>& Active();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ChannelCounter;

    std::shared_ptr<Mesh> PaintedMesh() const;
    void AddCounter(ChannelCounter& counter);
    void RemoveCounter(ChannelCounter& counter);
    // Answers an edit that bypassed Paint/Fill (the texture's version moved) with a recount.
    void SyncExternalEdits();
    void RecountAll();
    void Release();

    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<const TexelSurface> surface_;
    // What the surface was baked from; a bake is tried once per mesh version.
    std::weak_ptr<const Mesh> bakedMesh_;
    std::uint64_t bakedMeshVersion_ = 0;
    int bakedUvChannel_ = 0;
    bool missingMeshLogged_ = false;
    std::uint64_t knownVersion_ = 0;
    std::vector<ChannelCounter*> counters_;
};

} // namespace Engine::Paint

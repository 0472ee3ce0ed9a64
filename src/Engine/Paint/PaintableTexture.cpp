/*
 * Paints swept-sphere strokes into a texture through a baked map from texels to positions on the
 * mesh. Surface supplies that map and rebakes it when the mesh, its version or the UV channel
 * changes. Paint picks the candidate cells in object space, lets a StrokeKernel blend their
 * texels, then passes the count differences to the attached counters. The texture's version ties
 * this together: knownVersion_ is the version the counts already include, so any other value means
 * an edit from elsewhere and calls for a full recount.
 */
#include "Engine/Paint/PaintableTexture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Paint/StrokeKernel.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <glm/gtc/matrix_access.hpp>
#include <stdexcept>

namespace Engine::Paint
{
namespace
{
std::vector<PaintableTexture*>& ActiveList()
{
    static std::vector<PaintableTexture*> list;
    return list;
}

bool Finite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

PaintableTexture::PaintableTexture(int width, int height, Color32 fill)
    : texture_(std::make_shared<Texture2D>(width, height, fill))
{
    texture_->name = "Paintable";
    knownVersion_ = texture_->Version();
}

PaintableTexture::PaintableTexture(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture))
{
    if (!texture_)
        throw std::invalid_argument("PaintableTexture needs a texture");
    knownVersion_ = texture_->Version();
}

PaintableTexture::~PaintableTexture()
{
    Release();
}

const std::vector<PaintableTexture*>& PaintableTexture::Active()
{
    return ActiveList();
}

void PaintableTexture::Awake()
{
    // A missing renderer or a material that cannot be had is only logged; the texture exists
    // regardless and can still be painted.
    auto* renderer = GetSceneObject().GetComponent<MeshRenderer>();
    if (!renderer)
    {
        Log::Error("PaintableTexture on '" + Name() + "': no MeshRenderer to show the texture");
        return;
    }
    try
    {
        Material& material = renderer->GetMaterial(materialIndex);
        if (textureProperty.empty())
            material.mainTexture = texture_;
        else
            material.textures[textureProperty] = texture_;
    }
    catch (const std::exception& e)
    {
        Log::Error("PaintableTexture on '" + Name() + "': " + e.what());
    }
}

void PaintableTexture::OnEnable()
{
    ActiveList().push_back(this);
}

void PaintableTexture::OnDisable()
{
    // Only the Active list forgets a disabled component; its counters stay attached, so their
    // counts remain current.
    std::erase(ActiveList(), this);
}

void PaintableTexture::OnDestroy()
{
    Release();
}

void PaintableTexture::Release()
{
    std::erase(ActiveList(), this);
    // The counters outlive this call, and clearing their pointers keeps their own Release from
    // reaching a destroyed texture. A second call finds both lists already clean.
    for (ChannelCounter* counter : counters_)
        counter->target_ = nullptr;
    counters_.clear();
}

std::shared_ptr<Mesh> PaintableTexture::PaintedMesh() const
{
    const auto* filter = GetSceneObject().GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

const TexelSurface* PaintableTexture::Surface()
{
    const std::shared_ptr<Mesh> mesh = PaintedMesh();
    if (!mesh)
    {
        // Logged once per spell without a mesh, since Surface runs for every stroke; the flag is
        // cleared as soon as a mesh is back.
        if (!missingMeshLogged_)
            Log::Error("PaintableTexture on '" + Name() + "': no mesh to paint");
        missingMeshLogged_ = true;
        // Losing the mesh drops the map once and takes the counters to 0. Forgetting bakedMesh_ as
        // well forces a new lookup if the same mesh returns.
        if (surface_)
        {
            surface_.reset();
            bakedMesh_.reset();
            RecountAll();
        }
        return nullptr;
    }
    missingMeshLogged_ = false;
    // An expired bakedMesh_ locks to null and mesh is not null here, so a new mesh at a reused
    // address is not mistaken for the old one.
    if (bakedMesh_.lock() == mesh && bakedMeshVersion_ == mesh->Version() && bakedUvChannel_ == uvChannel)
        return surface_.get();

    // The key is stored before the attempt, so a mesh that fails to bake returns null from the
    // check above on later calls instead of failing and logging at every stroke.
    bakedMesh_ = mesh;
    bakedMeshVersion_ = mesh->Version();
    bakedUvChannel_ = uvChannel;
    try
    {
        surface_ = TexelSurface::Shared(*mesh, texture_->Width(), texture_->Height(), uvChannel);
    }
    catch (const std::exception& e)
    {
        surface_.reset();
        Log::Error("PaintableTexture on '" + Name() + "': " + e.what());
    }
    RecountAll();
    return surface_.get();
}

bool PaintableTexture::IsSurfaceBaking() const
{
    const std::shared_ptr<Mesh> mesh = PaintedMesh();
    return mesh && TexelSurface::SharedState(*mesh, texture_->Width(), texture_->Height(), uvChannel) ==
                       MeshDerivedCache::State::Making;
}

StrokeResult PaintableTexture::Paint(const BrushStroke& stroke)
{
    StrokeResult result;
    const TexelSurface* surface = Surface();
    // A NaN weight or colour would reach the 8-bit conversion, which it cannot survive.
    const bool finiteBlend = std::isfinite(stroke.hardness) && std::isfinite(stroke.strength) &&
                             std::isfinite(stroke.color.r) && std::isfinite(stroke.color.g) &&
                             std::isfinite(stroke.color.b) && std::isfinite(stroke.color.a);
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!surface || !(stroke.radius > 0.0f) || !std::isfinite(stroke.radius) || !Finite(stroke.from) ||
        !Finite(stroke.to) || !finiteBlend)
        return result;
    // Has to precede the stroke: the differences below are added to the present counts, and the
    // version stored at the end would otherwise hide an outside edit for good.
    SyncExternalEdits();

    const Matrix4x4 world = GetTransform().LocalToWorldMatrix();
    const glm::mat3 linear(world);
    const Vector3 translation(world[3]);
    // The inverse below needs a usable determinant; the negated form also turns away NaN. A
    // uniform scale of 0.001 gives about 1e-9 and still paints.
    if (!(std::abs(glm::determinant(linear)) > 1e-12f))
        return result; // collapsed by a zero scale: no area left to paint

    // The swept sphere as a box in object space. Under a general (non-uniform, sheared)
    // transform a world sphere is an ellipsoid here; its half-extent along object axis i is
    // radius times the length of row i of the inverse linear part.
    const glm::mat3 inverse = glm::inverse(linear);
    const Vector3 a = inverse * (stroke.from - translation);
    const Vector3 b = inverse * (stroke.to - translation);
    // With a scale of 2 along x and radius 1, row 0 of the inverse has length 0.5, so the box
    // reaches 0.5 object units to each side along x.
    const Vector3 halfExtent =
        stroke.radius * Vector3(glm::length(glm::row(inverse, 0)), glm::length(glm::row(inverse, 1)),
                                glm::length(glm::row(inverse, 2)));
    const Vector3 boxMin = glm::min(a, b) - halfExtent;
    const Vector3 boxMax = glm::max(a, b) + halfExtent;

    // Distances are measured in world space: offset = world(p) - from, projected off the sweep.
    const Vector3 sweep = stroke.to - stroke.from;
    const float sweep2 = glm::dot(sweep, sweep);
    // For a single dab the sweep is zero; 0 here pins the nearest point to the start without
    // dividing by zero.
    const float invSweep2 = sweep2 > 0.0f ? 1.0f / sweep2 : 0.0f;
    const Vector3 offset = translation - stroke.from;
    const float radius2 = stroke.radius * stroke.radius;
    const float invRadius = 1.0f / stroke.radius;

    const float hardRadius = Math::Clamp01(stroke.hardness) * stroke.radius;
    const float hardRadius2 = hardRadius * hardRadius;

    const StrokeKernel::Setup setup{linear, offset, sweep, invSweep2, radius2, invRadius, hardRadius2};
    // A cell is skipped when even its nearest point (its centre less its world half-diagonal)
    // is clear of the swept sphere. The margin keeps rounding from dropping a touched texel: 0.1%
    // of the reach, plus 1e-5 of the offsets involved (|q| <= distance + |sweep| bounds the
    // cell's own), so the test needs no square root.
    const Vector3 half = surface->CellSize() * 0.5f;
    // Adding the three scaled half-edges gives at least the true half-diagonal: a unit cube at
    // scale 1 yields 1.5 against about 0.87. The excess can only keep a cell too many, never lose
    // one.
    const float cellReach =
        glm::length(linear[0]) * half.x + glm::length(linear[1]) * half.y + glm::length(linear[2]) * half.z;
    const float keepReach =
        ((stroke.radius + cellReach) * 1.001f + 1e-5f * (glm::length(offset) + std::sqrt(sweep2))) /
        (1.0f - 1e-5f) * 1.0001f;
    const float keepReach2 = keepReach * keepReach;
    auto keepCell = [&](Vector3 centre)
    {
        const Vector3 q = linear * centre + offset;
        // The clamp holds the nearest point between the ends of the sweep. For a sweep of 4 along
        // x and q = (6, 1, 0), t is 1.5 cut to 1, leaving r = (2, 1, 0) and a squared distance of
        // 5.
        const float t = std::clamp(glm::dot(q, sweep) * invSweep2, 0.0f, 1.0f);
        const Vector3 r = q - sweep * t;
        return glm::dot(r, r) <= keepReach2;
    };

    std::vector<unsigned> levels;
    levels.reserve(counters_.size());
    // Same order as counters_, because the differences are matched back to their counters by index
    // after the run.
    for (const ChannelCounter* counter : counters_)
        levels.push_back(counter->level_);
    const int width = texture_->Width();
    StrokeKernel kernel(setup, stroke, *surface, texture_->MutablePixels().data(), width, levels);
    // The box narrows the cells first and keepCell then drops those in its corners that the sphere
    // cannot reach.
    surface->ForEachRun(boxMin, boxMax, keepCell,
                        [&](std::uint32_t begin, std::uint32_t end) { kernel.Run(begin, end); });
    kernel.Finish();

    result.touched = kernel.Touched();
    result.changed = kernel.Changed();
    // A stroke that altered nothing leaves the texture unmarked and the counts as they were.
    if (result.changed > 0)
    {
        for (std::size_t c = 0; c < counters_.size(); ++c)
        {
            const auto& delta = kernel.Counters()[c].delta;
            counters_[c]->AddSolid({delta[0], delta[1], delta[2], delta[3]});
        }
        // X1 and Y1 are inclusive, hence the added 1: columns 10 to 14 make a width of 5.
        texture_->MarkDirty(
            {kernel.X0(), kernel.Y0(), kernel.X1() - kernel.X0() + 1, kernel.Y1() - kernel.Y0() + 1});
        // Takes this stroke's own edit as known; otherwise the next sync would recount the whole
        // texture.
        knownVersion_ = texture_->Version();
    }
    return result;
}

void PaintableTexture::Fill(Color32 color)
{
    texture_->Fill(color);
    knownVersion_ = texture_->Version();
    // A fill gives no per-texel differences, so every attached counter makes a full pass.
    RecountAll();
}

void PaintableTexture::AddCounter(ChannelCounter& counter)
{
    // A counter listed twice would receive each stroke's difference twice, and Count may be called
    // repeatedly.
    if (std::find(counters_.begin(), counters_.end(), &counter) == counters_.end())
        counters_.push_back(&counter);
}

void PaintableTexture::RemoveCounter(ChannelCounter& counter)
{
    std::erase(counters_, &counter);
}

void PaintableTexture::SyncExternalEdits()
{
    // Cheap when nothing happened, which lets Ratio call this on every read.
    if (texture_->Version() == knownVersion_)
        return;
    knownVersion_ = texture_->Version();
    RecountAll();
}

void PaintableTexture::RecountAll()
{
    for (ChannelCounter* counter : counters_)
        counter->Recount();
}

} // namespace Engine::Paint

/*
 * Builds stitches and glue beads along a path and shows them up to a given progress. Both builders
 * resample the path at even distances, lay tubes on the samples and note in stepEnds_ how many
 * indices exist after each step. The full index list is kept aside, and SetProgress copies its
 * leading part back into the mesh, so the order in which triangles are added is the order in which
 * they appear.
 */
#include "Content/Models/PathMesh.h"

#include "Content/Models/MeshBuilder.h"
#include "Content/Models/Palette.h"
#include "VazeZavOzur/Extensions/Math/BezierCurve.h"

#include <algorithm>
#include <cmath>

namespace Content::Models
{
namespace
{
using Engine::Color;
using Engine::Vector3;

struct Sample
{
    Vector3 position, normal, tangent;
};

// Points every `spacing` along a polyline (the first at half a spacing), with the normal and
// direction there.
std::vector<Sample> Resample(const std::vector<Vector3>& path, const std::vector<Vector3>& normals,
                             float spacing)
{
    // Stays empty for unusable input, which leaves the resulting mesh without steps.
    std::vector<Sample> samples;
    if (path.size() < 2 || normals.size() != path.size() || spacing <= 0.0f)
        return samples;
    float travelled = 0.0f;
    float next = spacing * 0.5f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
    {
        const Vector3 d = path[i + 1] - path[i];
        const float length = glm::length(d);
        // Repeated points would otherwise divide by a zero length below.
        if (length < 1e-7f)
            continue;
        // `next` carries over from segment to segment, so spacing ignores the corners. With two
        // segments of 0.1 and a spacing of 0.07, samples fall at 0.035, 0.105 and 0.175, the
        // second one 5% into the second segment.
        while (next <= travelled + length)
        {
            const float t = (next - travelled) / length;
            samples.push_back(
                {path[i] + d * t, glm::normalize(glm::mix(normals[i], normals[i + 1], t)), d / length});
            next += spacing;
        }
        travelled += length;
    }
    return samples;
}

} // namespace

PathMesh PathMesh::Stitches(const std::vector<Vector3>& path, const std::vector<Vector3>& normals,
                            float spacing, float width, Color thread)
{
    PathMesh result;
    MeshBuilder mesh("stitches");
    for (const Sample& sample : Resample(path, normals, spacing))
    {
        // Slanted across the seam, arched a little off the surface.
        const Vector3 across =
            glm::normalize(glm::cross(sample.normal, sample.tangent) + sample.tangent * 0.35f);
        const Vector3 from = sample.position - across * (0.5f * width);
        const Vector3 to = sample.position + across * (0.5f * width);
        std::vector<Vector3> bar;
        for (int i = 0; i <= 4; ++i)
            bar.push_back(VazeZavOzur::Extensions::Math::BezierCurve::Square(
                from, sample.position + sample.normal * 0.02f, to, static_cast<float>(i) / 4.0f));
        mesh.Tube(bar, 0.011f, 5, thread, sample.normal);
        // Counted after the whole bar, caps included, so a stitch appears in one piece: 4 segments
        // x 5 sides x 6 plus 2 caps x 5 x 3 is 150 indices.
        result.stepEnds_.push_back(mesh.IndexCount());
    }
    result.mesh_ = mesh.Finish();
    // SetProgress overwrites the mesh's own list, so this copy is what lets the shape grow back.
    result.allTriangles_ = result.mesh_->GetTriangles(0);
    result.material_ = Palette::Lit("Stitches");
    return result;
}

PathMesh PathMesh::GlueBead(const std::vector<Vector3>& path, const std::vector<Vector3>& normals,
                            float radius, Color glue)
{
    PathMesh result;
    MeshBuilder mesh("glue bead");
    const auto samples = Resample(path, normals, radius);
    std::vector<Vector3> centre;
    // Raised by half the radius, the bead sits partly sunk into the surface.
    for (const Sample& sample : samples)
        centre.push_back(sample.position + sample.normal * (radius * 0.5f));
    constexpr int Sides = 8;
    if (centre.size() >= 2)
    {
        mesh.Tube(centre, radius, Sides, glue, samples.front().normal);
        // One step per segment of the tube; the caps come with the last.
        for (std::size_t k = 1; k < centre.size(); ++k)
            result.stepEnds_.push_back(k * Sides * 6);
        result.stepEnds_.back() += 2 * Sides * 3;
    }
    result.mesh_ = mesh.Finish();
    result.allTriangles_ = result.mesh_->GetTriangles(0);
    result.material_ = Palette::Lit("GlueBead");
    result.material_->transparent = glue.a < 1.0f;
    return result;
}

void PathMesh::SetProgress(float t)
{
    progress_ = std::clamp(t, 0.0f, 1.0f);
    const auto steps = static_cast<float>(stepEnds_.size());
    // The small addition counts a product just under a whole number, such as 2.99999, as the full
    // 3 steps.
    const auto shown = static_cast<std::size_t>(std::floor(progress_ * steps + 1e-4f));
    const std::size_t count = shown == 0 ? 0 : stepEnds_[std::min(shown, stepEnds_.size()) - 1];
    // Changes the shared mesh itself, so all its holders see the new length, copies of this
    // PathMesh included.
    mesh_->SetTriangles(std::vector<std::uint32_t>(
        allTriangles_.begin(), allTriangles_.begin() + static_cast<std::ptrdiff_t>(count)));
}

} // namespace Content::Models

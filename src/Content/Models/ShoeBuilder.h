#pragma once

#include "Content/Models/MeshBuilder.h"
#include "Content/Models/ShoeDesign.h"
#include "Content/Models/ShoeModel.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Content::Models
{

// Builds a ShoeModel from a ShoeDesign: the sole from a closed Bezier outline (triangulated
// caps, a wall of rings with rounded edges and layer colours), the upper lofted from
// superellipse cross-sections standing on the outline, opened at the collar and the throat.
class ShoeBuilder
{
public:
    explicit ShoeBuilder(const ShoeDesign& design);

    ShoeModel Build() const;

    // Plan outline of the sole, clockwise seen from above, evenly spaced.
    const std::vector<Engine::Vector2>& Outline() const { return outline_; }

private:
    struct Section
    {
        float x, centre, halfWidth, base, height, opening;
    };

    Section SectionAt(float s, float inflate) const;
    Section ComputeSection(float s, float inflate) const;
    // A point of one half of the upper (side -1 lateral, +1 medial) at s and a (0 at the
    // sole, 1 at the top edge or the centre line), pushed out by inflate.
    Engine::Vector3 UpperPoint(float side, float s, float a, float inflate) const;
    Engine::Vector3 UpperNormal(float side, float s, float a) const;
    // The panel tone (vertex colour) of the upper at s and a; it survives painting.
    Engine::Color UpperTone(float s, float a) const;
    float SoleTop(float x) const;
    float SoleBottom(float x) const;
    float X(float s) const;
    // The loft parameter s at a share t of the sole's length.
    float S(float t) const;
    Engine::Vector2 Span(float x) const;

    std::shared_ptr<Engine::Mesh> BuildSole(Engine::Vector3 pivot) const;
    void AddUpperIslands(MeshBuilder& mesh, float inflate) const;
    std::shared_ptr<Engine::Mesh> BuildTrim() const;
    std::shared_ptr<Engine::Mesh> BuildLaces() const;
    std::shared_ptr<Engine::Mesh> BuildFlap(float from, float to, Engine::Vector3 pivot) const;
    void AddSeam(ShoeModel& model) const;
    void AddGluePath(ShoeModel& model) const;

    ShoeDesign design_;
    std::vector<Engine::Vector2> outline_;
    // Where the upper stands: the outline inset by upperInset.
    std::vector<Engine::Vector2> upperOutline_;
    float upperFrom_ = 0.0f; // the x range of upperOutline_
    float upperTo_ = 0.0f;
    float xMin_ = 0.0f;
    float xMax_ = 0.0f;
    // Every point and normal of the upper's parts asks for sections at the same few loft
    // parameters, again and again; a section is costly (it walks the outline) and depends on
    // its two inputs only, so each is computed once. Keyed by the inputs' bits.
    mutable std::unordered_map<std::uint64_t, Section> sections_;
};

} // namespace Content::Models

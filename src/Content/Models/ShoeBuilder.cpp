/*
 * Generates a shoe's meshes, hinges and tool paths from the numbers of a ShoeDesign. The
 * constructor makes an evenly spaced, clockwise plan outline and an inset copy for the upper. The
 * sole is a stack of rings around the outline, while the upper is a loft whose cross-sections come
 * from SectionAt and whose points come from UpperPoint. Lining, eyestays, laces, flaps, gap and
 * seam sample that same loft at small offsets, so a change to it moves them too. Build fixes the
 * sole's hinge first, since the sole mesh is relative to it.
 */
#include "Content/Models/ShoeBuilder.h"

#include "Content/Models/Palette.h"
#include "Content/Models/UpperAtlas.h"
#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Extensions/Math/BezierCurve.h"
#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Content::Models
{
namespace
{
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using VazeZavOzur::Extensions::Math::BezierCurve;
namespace Math = Engine::Math;

// A multiple of 4 and of 6, so the outsole's four-point colour pattern and the window pillars at
// every sixth point repeat evenly round the closed outline.
constexpr int OutlinePoints = 192;
constexpr int UpperColumns = 72;
constexpr int UpperRows = 22;
constexpr Engine::Rect LateralIsland = UpperAtlas::Lateral;
constexpr Engine::Rect MedialIsland = UpperAtlas::Medial;
constexpr Engine::Rect TongueIsland = UpperAtlas::Tongue;
// The torn flaps: how far up the side they reach and how wide each is along the shoe.
constexpr float FlapFrom = 0.16f;
constexpr float FlapTo = 0.84f;
// Measured in the loft parameter s, as it is added to the seam's s value.
constexpr float FlapWidth = 0.075f;
// Layers over the upper are kept apart by their offsets: the tear gap at 0.005, the flaps at
// 0.012, the seam path at 0.018 and the wash layer at 0.022. Changing one may bring two surfaces
// together.
constexpr float FlapLift = 0.012f;
constexpr float FlapOpenDegrees = 32.0f;
constexpr float SoleOpenDegrees = 9.0f;

// Eases from 0 at a to 1 at b and is clamped outside; a and b must differ. Halfway gives 0.5, a
// quarter of the way about 0.16.
float SmoothStep(float a, float b, float x)
{
    const float t = Math::Clamp01((x - a) / (b - a));
    return t * t * (3.0f - 2.0f * t);
}

// Positive for a counter-clockwise polygon: the unit square (0,0), (1,0), (1,1), (0,1) gives +1,
// and the reverse order gives -1.
float SignedArea(const std::vector<Vector2>& polygon)
{
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vector2& p = polygon[i];
        const Vector2& q = polygon[(i + 1) % polygon.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

// Outward unit normals of a clockwise polygon (x right, y up).
std::vector<Vector2> OutwardNormals(const std::vector<Vector2>& polygon)
{
    std::vector<Vector2> normals(polygon.size());
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // The chord between a point's two neighbours stands for the tangent, so those neighbours
        // must not coincide.
        const Vector2 d = polygon[(i + 1) % n] - polygon[(i + n - 1) % n];
        // Clockwise: the outside is to the left of the direction of travel.
        normals[i] = glm::normalize(Vector2(-d.y, d.x));
    }
    return normals;
}

// Moves every point along its normal, inwards for a negative distance. Count and order stay the
// same, so index i still names the same place on the outline; nothing trims points that cross when
// the distance is large.
std::vector<Vector2> Offset(const std::vector<Vector2>& polygon, float distance)
{
    const auto normals = OutwardNormals(polygon);
    std::vector<Vector2> out(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i)
        out[i] = polygon[i] + normals[i] * distance;
    return out;
}

// The z range (min, max) of a polygon in the xz plane at x.
Vector2 SpanAt(const std::vector<Vector2>& polygon, float x)
{
    // Starts inverted, so lo > hi afterwards means that no edge crossed x.
    float lo = 1e9f;
    float hi = -1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vector2& p = polygon[i];
        const Vector2& q = polygon[(i + 1) % polygon.size()];
        if ((p.x <= x && q.x >= x) || (q.x <= x && p.x >= x))
        {
            // An edge that runs straight across at x contributes its first point only; the next
            // edge begins at its other end and contributes that one.
            const float t = std::abs(q.x - p.x) > 1e-7f ? (x - p.x) / (q.x - p.x) : 0.0f;
            const float z = p.y + (q.y - p.y) * t;
            lo = std::min(lo, z);
            hi = std::max(hi, z);
        }
    }
    if (lo > hi)
    {
        // Past an end: the end point itself, a section of no width.
        const auto nearest = std::min_element(polygon.begin(), polygon.end(),
                                              [x](const Vector2& a, const Vector2& b)
                                              { return std::abs(a.x - x) < std::abs(b.x - x); });
        return {nearest->y, nearest->y};
    }
    return {lo, hi};
}

// Adds a triangle of existing vertices so that it faces along `outward`.
void TriangleFacing(MeshBuilder& mesh, const std::vector<Vector3>& positions, std::uint32_t base, int a,
                    int b, int c, Vector3 outward)
{
    // Takes indices local to `positions` and adds `base` for the mesh. A triangle whose cross
    // product has no part along `outward` keeps its given order.
    const Vector3 n =
        glm::cross(positions[static_cast<std::size_t>(b)] - positions[static_cast<std::size_t>(a)],
                   positions[static_cast<std::size_t>(c)] - positions[static_cast<std::size_t>(a)]);
    const auto ia = base + static_cast<std::uint32_t>(a);
    const auto ib = base + static_cast<std::uint32_t>(b);
    const auto ic = base + static_cast<std::uint32_t>(c);
    if (glm::dot(n, outward) >= 0.0f)
        mesh.Triangle(ia, ib, ic);
    else
        mesh.Triangle(ia, ic, ib);
}

// A flat cap over a polygon of the xz plane at the heights `y`, triangulated by ear clipping.
void AddCap(MeshBuilder& mesh, const std::vector<Vector2>& polygon, const std::vector<float>& y, Color color,
            bool up)
{
    // The polygon must be clockwise, as the outlines here are. The cap joins the current smoothing
    // group, so a caller that wants a hard edge opens a new one first.
    const auto triangles = VazeZavOzur::Geometry::Triangulation::Triangulator::Execute(polygon);
    std::vector<Vector3> positions;
    // Must be read before the points are added, since the triangulator's indices count from the
    // polygon's first point.
    const auto base = static_cast<std::uint32_t>(mesh.VertexCount());
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        positions.emplace_back(polygon[i].x, y[i], polygon[i].y);
        mesh.Add(positions.back(), {polygon[i].x * 0.2f + 0.5f, polygon[i].y * 0.2f + 0.5f}, color);
    }
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        TriangleFacing(mesh, positions, base, triangles[t], triangles[t + 1], triangles[t + 2],
                       Vector3(0.0f, up ? 1.0f : -1.0f, 0.0f));
}

// Whether cross(dP/du, dP/dv) at the middle of a surface points away from `outward`.
bool FacesAway(const MeshBuilder::SurfaceFn& point, Vector3 outward)
{
    // Only the middle is sampled, by central differences, so the surface must have area there and
    // keep one orientation throughout. Callers pass the result to Surface as `flip`.
    constexpr float h = 1e-3f;
    const Vector3 du = point(0.5f + h, 0.5f) - point(0.5f - h, 0.5f);
    const Vector3 dv = point(0.5f, 0.5f + h) - point(0.5f, 0.5f - h);
    return glm::dot(glm::cross(du, dv), outward) < 0.0f;
}

std::vector<Vector3> QuadraticPath(Vector3 from, Vector3 via, Vector3 to, int steps)
{
    std::vector<Vector3> path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(BezierCurve::Square(from, via, to, static_cast<float>(i) / static_cast<float>(steps)));
    return path;
}

// A small ring around `normal` at `centre`.
std::vector<Vector3> Ring(Vector3 centre, Vector3 normal, float radius)
{
    // Starts from whichever axis is not close to the normal, so the cross product cannot vanish.
    const Vector3 a =
        glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
    const Vector3 b = glm::cross(normal, a);
    std::vector<Vector3> path;
    // Thirteen points, the last on top of the first, because Tube closes a ring only if the path
    // itself does.
    for (int i = 0; i <= 12; ++i)
    {
        const float t = 2.0f * Math::Pi * static_cast<float>(i) / 12.0f;
        path.push_back(centre + (a * std::cos(t) + b * std::sin(t)) * radius);
    }
    return path;
}
} // namespace

// Everything the other methods need is computed here: the two outlines and the x ranges of the
// sole and of the upper. Points are (x, z) pairs, with the heel at low x and the lateral side at
// negative z.
ShoeBuilder::ShoeBuilder(const ShoeDesign& design) : design_(design)
{
    const float l = design.length;
    const float x0 = -0.5f * l;
    // Anchors of the plan outline: heel, lateral side, toe, medial side (arch pulled in).
    const std::vector<Vector3> anchors{
        {x0, 0, 0},
        {x0 + 0.17f * l, 0, -design.heelHalfWidth},
        {x0 + 0.46f * l, 0, -design.waistHalfWidth},
        {x0 + 0.74f * l, 0, -design.ballHalfWidth},
        {0.5f * l, 0, design.toeLean},
        {x0 + 0.72f * l, 0, design.ballHalfWidth * 1.02f},
        {x0 + 0.46f * l, 0, design.waistHalfWidth * 0.8f},
        {x0 + 0.17f * l, 0, design.heelHalfWidth},
    };
    // Handles as the tech-art beautifier places them: a quarter of the neighbours' chord.
    std::vector<Vector2> dense;
    const std::size_t n = anchors.size();
    for (std::size_t k = 0; k < n; ++k)
    {
        const Vector3& a = anchors[k];
        const Vector3& b = anchors[(k + 1) % n];
        // Each anchor's handles lie along the chord between its neighbours on both sides of it, so
        // the curve passes through the anchors without a corner.
        const Vector3 ta = (b - anchors[(k + n - 1) % n]) * 0.25f;
        const Vector3 tb = (anchors[(k + 2) % n] - a) * 0.25f;
        // The end of each piece is left out because the next piece starts there; 8 pieces of 48
        // give 384 distinct points.
        for (int i = 0; i < 48; ++i)
        {
            const Vector3 p = BezierCurve::Cube(a, a + ta, b - tb, b, static_cast<float>(i) / 48.0f);
            dense.emplace_back(p.x, p.z);
        }
    }
    // Even spacing along the outline, clockwise (x right, z up) as the triangulator wants.
    if (SignedArea(dense) > 0.0f)
        std::reverse(dense.begin(), dense.end());
    // Running length with one more entry than there are points; the last entry is the full way
    // round, back to the first point.
    std::vector<float> along{0.0f};
    for (std::size_t i = 1; i <= dense.size(); ++i)
        along.push_back(along.back() + glm::length(dense[i % dense.size()] - dense[i - 1]));
    std::size_t j = 0;
    for (int i = 0; i < OutlinePoints; ++i)
    {
        // Stays below the full length, since i / OutlinePoints is less than 1, so j + 1 never runs
        // past the end of `along`. Targets only grow, so j can carry on from the previous point.
        const float target = along.back() * static_cast<float>(i) / OutlinePoints;
        while (along[j + 1] < target)
            ++j;
        const float t = (target - along[j]) / std::max(along[j + 1] - along[j], 1e-7f);
        outline_.push_back(glm::mix(dense[j], dense[(j + 1) % dense.size()], t));
    }
    xMin_ = x0;
    xMax_ = 0.5f * l;
    // A negative distance moves inwards. The upper's x range is then measured from the result,
    // because X and S map onto that range and not onto the sole's.
    upperOutline_ = Offset(outline_, -design.upperInset);
    const auto [first, last] =
        std::minmax_element(upperOutline_.begin(), upperOutline_.end(),
                            [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
    upperFrom_ = first->x;
    upperTo_ = last->x;
}

float ShoeBuilder::SoleBottom(float x) const
{
    // Here s is the share of the sole's length, not the loft parameter used by X and SectionAt.
    const float s = (x - xMin_) / design_.length;
    // Flat up to 68% of the length and squared for a slow start: at 85% the step is 0.5, so the
    // bottom has risen by a quarter of toeSpring.
    const float spring = SmoothStep(0.68f, 1.02f, s);
    return design_.toeSpring * spring * spring;
}

float ShoeBuilder::SoleTop(float x) const
{
    const float s = (x - xMin_) / design_.length;
    // The top follows only half of the bottom's rise, so the sole gets thinner towards the toe.
    return Math::Lerp(design_.soleHeel, design_.soleToe, SmoothStep(0.2f, 0.8f, s)) + 0.5f * SoleBottom(x);
}

// Maps the loft parameter to x with cosine spacing, which crowds columns at heel and toe where the
// plan turns fastest: s = 0.25 is only about 15% along the upper. S is the inverse, starting from
// a share of the sole's length.
float ShoeBuilder::X(float s) const
{
    return Math::Lerp(upperFrom_, upperTo_, 0.5f - 0.5f * std::cos(Math::Pi * s));
}

Vector2 ShoeBuilder::Span(float x) const
{
    return SpanAt(upperOutline_, x);
}

ShoeBuilder::Section ShoeBuilder::SectionAt(float s, float inflate) const
{
    // The exact bit patterns of both floats form the key, so only identical arguments hit the
    // cache. Lookups are frequent because each UpperPoint asks for two sections and each section
    // scans the whole outline.
    const std::uint64_t key = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(s)) << 32) |
                              std::bit_cast<std::uint32_t>(inflate);
    if (const auto it = sections_.find(key); it != sections_.end())
        return it->second;
    // Writes to the cache from a const method, so one builder must not be used by two threads at
    // once. Entries stay valid only while the design and the outlines do not change.
    return sections_.emplace(key, ComputeSection(s, inflate)).first->second;
}

ShoeBuilder::Section ShoeBuilder::ComputeSection(float s, float inflate) const
{
    const ShoeDesign& d = design_;
    Section section{};
    const float x = X(s);
    // Profiles follow the share of the length (t), not the loft parameter.
    const float t = (x - xMin_) / d.length;
    // Inflation moves the heel end back and the toe end forward by the full amount and leaves the
    // middle in place; the profile below is still read at the original x.
    section.x = x - inflate * std::cos(Math::Pi * s);
    const Vector2 span = Span(x);
    section.centre = 0.5f * (span.x + span.y);
    const float half = 0.5f * (span.y - span.x);
    // Tapers off where the shoe is narrow, so the ends do not turn blunt: at a half width of 0.04
    // only half of `inflate` is added.
    section.halfWidth = half + inflate * std::min(1.0f, half / 0.08f);
    // Starts a little below the sole's top so that no slit shows between the two.
    section.base = SoleTop(x) - 0.02f;
    // The top line: high at the heel, a dip at the ankle, then straight down the laces to a
    // toe that rounds off into the sole.
    const float fall = Math::Clamp01((t - 0.22f) / 0.7f);
    // Full heel height up to 22% of the length and toe height from 92% on; 57% lies exactly
    // between them.
    float height = Math::Lerp(d.upperHeel, d.upperToe, fall);
    // Lowers the line by 10% at 20% of the length and fades out on both sides.
    height *= 1.0f - 0.1f * std::exp(-std::pow((t - 0.2f) / 0.08f, 2.0f));
    if (t > 0.8f)
    {
        // k runs from 0 at 80% of the length to 1 at the toe, so the factor starts at 1 without a
        // step, is about 0.91 at 90% and ends at 0.35.
        const float k = (t - 0.8f) / 0.2f;
        height *= 0.35f + 0.65f * std::sqrt(std::max(0.0f, 1.0f - k * k));
    }
    section.height = height + inflate;
    // Foot opening (an oval) and the lace throat in front of it, rounded at its end.
    const float mid = 0.5f * (d.collarFrom + d.collarTo);
    const float radius = 0.5f * (d.collarTo - d.collarFrom);
    // Runs from -1 to 1 across the collar; beyond it the square root is clamped to 0, which closes
    // the opening.
    const float c = (t - mid) / radius;
    float opening = d.collarOpening * half * std::sqrt(std::max(0.0f, 1.0f - c * c));
    if (t > mid && t < d.throatTo)
    {
        // Stays 0 until the last 0.05 of the throat and reaches 1 at its end, where the width
        // drops to 0.
        const float end = std::max(0.0f, (t - (d.throatTo - 0.05f)) / 0.05f);
        opening = std::max(opening, d.throatHalfWidth * std::sqrt(std::max(0.0f, 1.0f - end * end)));
    }
    // Leaves at least 8% of the half width as wall, and gives 0 at the tips, where the half width
    // is 0.
    section.opening = std::min(opening, 0.92f * half);
    return section;
}

// Turns a share of the sole's length into the loft parameter. Shares outside the upper clamp to 0
// or 1; a point in the middle of the upper gives acos(0) / Pi = 0.5.
float ShoeBuilder::S(float t) const
{
    const float x = xMin_ + t * design_.length;
    const float k = Math::Clamp01((x - upperFrom_) / (upperTo_ - upperFrom_));
    return std::acos(1.0f - 2.0f * k) / Math::Pi;
}

// One point of the loft: `side` is -1 for lateral and 1 for medial, s runs from heel to toe, and a
// climbs from the sole at 0 to the edge of the opening at 1. Where there is no opening, both sides
// reach the centre line at a = 1 and meet.
Vector3 ShoeBuilder::UpperPoint(float side, float s, float a, float inflate) const
{
    const Section section = SectionAt(s, inflate);
    const float n = design_.squareness;
    // The width without inflation sets the angle range, so the same (s, a) names the same place on
    // the upper, the lining and the wash layer.
    const float base = SectionAt(s, 0.0f).halfWidth;
    float phiMax = 0.5f * Math::Pi;
    // Solves for the angle at which the section has narrowed to the opening. With squareness 2 and
    // an opening of half the width, the cosine is 0.5 and the section stops at 60 degrees.
    if (base > 1e-5f)
        phiMax = std::acos(std::pow(std::clamp(section.opening / base, 0.0f, 1.0f), 0.5f * n));
    const float phi = a * phiMax;
    // The powers make the section a superellipse: 2 is a plain ellipse and larger values are
    // boxier. At a right angle the cosine can round to just below zero, and a fractional power of
    // that would be NaN, hence the clamp.
    const float c = std::pow(std::max(std::cos(phi), 0.0f), 2.0f / n);
    const float sn = std::pow(std::max(std::sin(phi), 0.0f), 2.0f / n);
    // The sides lean in towards the top, as a last does.
    const float lean = 1.0f - design_.sideLean * sn;
    return {section.x, section.base + section.height * sn,
            section.centre + side * section.halfWidth * c * lean};
}

// Gets the normal from finite differences of UpperPoint, one-sided at the edges of the parameter
// range. The two sides mirror each other, so the raw cross product flips between them; the sign is
// settled by comparing with a point inside the section at 40% of its height.
Vector3 ShoeBuilder::UpperNormal(float side, float s, float a) const
{
    constexpr float h = 2e-3f;
    const Vector3 du =
        UpperPoint(side, std::min(s + h, 1.0f), a, 0.0f) - UpperPoint(side, std::max(s - h, 0.0f), a, 0.0f);
    const Vector3 dv =
        UpperPoint(side, s, std::min(a + h, 1.0f), 0.0f) - UpperPoint(side, s, std::max(a - h, 0.0f), 0.0f);
    Vector3 n = glm::normalize(glm::cross(du, dv));
    const Section section = SectionAt(s, 0.0f);
    const Vector3 p = UpperPoint(side, s, a, 0.0f);
    if (glm::dot(n, p - Vector3(section.x, section.base + 0.4f * section.height, section.centre)) < 0.0f)
        n = -n;
    return n;
}

std::shared_ptr<Engine::Mesh> ShoeBuilder::BuildSole(Vector3 pivot) const
{
    const ShoeDesign& d = design_;
    MeshBuilder mesh(d.name + " sole");
    const auto normals = OutwardNormals(outline_);
    // Fits stripeWaves full waves into the length of the sole.
    const float phaseScale = 2.0f * Math::Pi * d.stripeWaves / d.length;
    // Rings of the wall from the bottom edge to the top edge: height share and bulge.
    struct RingSpec
    {
        float f, bulge;
        int layer; // 0 outsole, 1 midsole, 2 stripe; a line between rings of different layers is wavy
    };
    const float stripeLow = d.stripeAt - 0.5f * d.stripeWidth;
    const float stripeHigh = d.stripeAt + 0.5f * d.stripeWidth;
    // Layer borders appear twice with the same height and bulge, once per layer, so each side gets
    // its own colour. Heights must not decrease from ring to ring, so the design's outsoleShare,
    // stripe edges and the fixed 0.08 and 0.9 have to stay in that order, with room for the waves.
    const std::vector<RingSpec> rings{
        {0.0f, -0.05f, 0},         {0.025f, -0.018f, 0}, {0.08f, 0.0f, 0},     {d.outsoleShare, 0.5f, 0},
        {d.outsoleShare, 0.5f, 1}, {stripeLow, 1.0f, 1}, {stripeLow, 1.0f, 2}, {stripeHigh, 0.9f, 2},
        {stripeHigh, 0.9f, 1},     {0.9f, 0.5f, 1},      {0.965f, 0.0f, 1},    {1.0f, -0.04f, 1},
    };
    const auto wave = [&](std::size_t i, int line)
    { return 0.035f * std::sin(outline_[i].x * phaseScale + 1.7f * static_cast<float>(line)); };
    const auto ringPoint = [&](std::size_t r, std::size_t i)
    {
        const RingSpec& ring = rings[r];
        float f = ring.f;
        // Layer lines wave along the length; the edges stay level.
        if (r >= 3 && r <= 8)
            f += wave(i, r < 5 ? 0 : 1);
        // Positive bulges are shares of soleBulge; negative ones are plain distances that draw in
        // the top and bottom edges whatever the design says.
        const float bulge = ring.bulge < 0.0f || ring.f == 0.0f ? ring.bulge : ring.bulge * d.soleBulge;
        const Vector2 p = outline_[i] + normals[i] * bulge;
        // Heights are read at the bulged position, so the wall follows the toe's rise where it
        // really stands.
        const float y = Math::Lerp(SoleBottom(p.x), SoleTop(p.x), f);
        return Vector3(p.x, y, p.y) - pivot;
    };
    const float heelWindowEnd = xMin_ + 0.3f * d.length;
    const auto layerColor = [&](int layer, std::size_t i, float f)
    {
        const Vector2 p = outline_[i];
        // Pairs of outline points alternate: points 0 and 1 are darker, 2 and 3 have the full
        // colour, and so on.
        if (layer == 0)
            return (i / 2) % 2 ? d.outsole : Palette::Scale(d.outsole, 0.82f);
        if (layer == 2)
        {
            // With a window, the stripe colour appears only between 6% and 30% of the length on
            // the lateral side; the rest of the stripe blends into the midsole.
            if (!d.heelWindow)
                return d.stripe;
            // A cushion window on the lateral heel: pale, lighter at the top, with pillars.
            if (p.y < 0.0f && p.x > xMin_ + 0.06f * d.length && p.x < heelWindowEnd)
            {
                const bool pillar = (i % 6) == 0;
                return pillar ? Palette::Scale(d.stripe, 0.7f)
                              : Palette::Mix(d.stripe, Color::White(), 0.2f + 0.4f * f);
            }
            return d.midsole;
        }
        return d.midsole;
    };
    const std::size_t count = outline_.size();
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    {
        // Exact comparison works because both rings of a border are written with the same value. A
        // band between them would have no area.
        if (rings[r].f == rings[r + 1].f && rings[r].layer != rings[r + 1].layer)
            continue; // a colour line: the two rings share their positions
        // Colour comes from the layer of the band's upper ring. Each band adds its own vertices,
        // so colours do not run across a border, while the shared smoothing group still lets the
        // welding shade over it.
        const int layer = rings[r + 1].layer;
        const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t k : {r, r + 1})
            {
                // Height within the stripe, 0 at its lower edge and 1 at its upper one; only the
                // window's gradient uses it.
                const float f = (rings[k].f - stripeLow) / std::max(d.stripeWidth, 1e-3f);
                mesh.Add(ringPoint(k, i), {static_cast<float>(i) / count, rings[k].f},
                         layerColor(layer, i, f));
            }
        for (std::size_t i = 0; i < count; ++i)
        {
            // Vertices were added in pairs, so point i has its lower one at 2i and its upper one
            // at 2i + 1; the modulo joins the last point to the first.
            const auto a = first + static_cast<std::uint32_t>(2 * i);
            const auto b = first + static_cast<std::uint32_t>(2 * ((i + 1) % count));
            // Lower a, upper a + 1; clockwise seen from outside of a clockwise outline.
            const Vector3 p0 = ringPoint(r, i);
            const Vector3 p1 = ringPoint(r, (i + 1) % count);
            const Vector3 p2 = ringPoint(r + 1, i);
            const Vector3 outward(normals[i].x, 0.0f, normals[i].y);
            if (glm::dot(glm::cross(p1 - p0, p2 - p0), outward) >= 0.0f)
                mesh.Quad(a, b, b + 1, a + 1);
            else
                mesh.Quad(a, a + 1, b + 1, b);
        }
    }
    // Caps on the first and last rings, exactly on their points so the sole is closed.
    for (bool top : {false, true})
    {
        const std::size_t r = top ? rings.size() - 1 : 0;
        std::vector<Vector2> polygon;
        std::vector<float> heights;
        // Heights are taken per point because the edge is not level: it rises towards the toe.
        for (std::size_t i = 0; i < count; ++i)
        {
            const Vector3 p = ringPoint(r, i);
            polygon.emplace_back(p.x, p.z);
            heights.push_back(p.y);
        }
        AddCap(mesh, polygon, heights, top ? d.midsole : Palette::Scale(d.outsole, 0.8f), top);
    }
    return mesh.Finish();
}

// Returns a grey that multiplies the texture, with 1 leaving it unchanged. The flaps ask for the
// tone at the same s and a, which makes their panels line up with the upper beneath.
Color ShoeBuilder::UpperTone(float s, float a) const
{
    // Mudguard, an overlay that sweeps up from the heel and back down to the toe, and the toe cap.
    const float t = (X(s) - xMin_) / design_.length;
    // The edge of the overlay is at 0.22 at both ends of its sweep and peaks at 0.64 where t =
    // 0.475.
    const float overlay = 0.22f + 0.42f * std::sin(Math::Pi * Math::Clamp01((t - 0.05f) / 0.85f));
    float k = 1.0f;
    if (a < 0.14f)
        k = 0.76f;
    else if (a < overlay)
        k = 0.84f;
    else if (t > 0.86f)
        k = 0.94f;
    return {k, k, k, 1.0f};
}

// Called with 0 for the upper and with a small offset for the wash layer. Both get the same vertex
// order and UVs, so a texture position on one matches the other.
void ShoeBuilder::AddUpperIslands(MeshBuilder& mesh, float inflate) const
{
    const ShoeDesign& d = design_;
    // Panels in soft tones that survive painting: mudguard, heel counter, toe cap.
    const auto tone = [this](float s, float a) { return UpperTone(s, a); };
    // Both halves in one smoothing group: they meet along the vamp and the heel.
    mesh.NewGroup();
    for (float side : {-1.0f, 1.0f})
    {
        const MeshBuilder::SurfaceFn point = [this, side, inflate](float s, float a)
        { return UpperPoint(side, s, a, inflate); };
        // Mirroring a side reverses its winding, so the flip is measured for each one.
        const bool flip = FacesAway(point, Vector3(0.0f, 0.0f, side));
        mesh.Surface(UpperColumns, UpperRows, point, side < 0.0f ? LateralIsland : MedialIsland, tone, flip);
    }
    // The tongue: arched across the throat, rising out of the collar at the back.
    mesh.NewGroup();
    // S falls towards the heel, so v runs backwards along the shoe, from just beyond the throat's
    // end to a point inside the collar.
    const float front = S(d.throatTo + 0.01f);
    const float back = S(d.collarTo - 0.1f);
    const MeshBuilder::SurfaceFn tongue = [this, front, back, inflate](float u, float v)
    {
        const float s = Math::Lerp(front, back, v);
        const Section section = SectionAt(s, 0.0f);
        const float across = 2.0f * u - 1.0f;
        // Wider than the throat by 0.1 on each side before the narrowing to 85% at the front, so
        // its edges disappear under the upper.
        const float halfWidth = (design_.throatHalfWidth + 0.1f) * (0.85f + 0.15f * v);
        // Begins at 97% of the upper's height, just under the surface, and then follows 55% of the
        // upper's rise towards the ankle.
        const float top = section.base + SectionAt(front, 0.0f).height * 0.97f +
                          (section.height - SectionAt(front, 0.0f).height) * 0.55f;
        const float y =
            top - 0.2f * across * across * halfWidth + 0.16f * SmoothStep(0.55f, 1.0f, v) + inflate;
        return Vector3(section.x, y, section.centre + across * (halfWidth + inflate));
    };
    mesh.Surface(
        12, 16, tongue, TongueIsland, [](float, float) { return Color::White(); },
        FacesAway(tongue, Vector3(0, 1, 0)));
}

std::shared_ptr<Engine::Mesh> ShoeBuilder::BuildTrim() const
{
    const ShoeDesign& d = design_;
    MeshBuilder mesh(d.name + " trim");
    const Color lining = Palette::Scale(d.trim, 0.7f);
    // Lining: the upper's halves inside, facing in.
    for (float side : {-1.0f, 1.0f})
    {
        // Each half of the lining is smoothed alone.
        mesh.NewGroup();
        const MeshBuilder::SurfaceFn point = [this, side](float s, float a)
        { return UpperPoint(side, s, a, -0.035f); };
        mesh.Surface(
            40, 10, point, {0, 0, 1, 1}, [&](float, float) { return lining; },
            !FacesAway(point, Vector3(0.0f, 0.0f, side)));
    }
    // Footbed.
    mesh.NewGroup();
    // Lies 0.06 inside the upper's own outline.
    std::vector<Vector2> bed = Offset(outline_, -design_.upperInset - 0.06f);
    std::vector<float> heights;
    for (const Vector2& p : bed)
        heights.push_back(SoleTop(p.x) + 0.03f);
    AddCap(mesh, bed, heights, Palette::Mix(d.trim, Color::White(), 0.35f), true);
    // Padded collar round the opening.
    std::vector<Vector3> lateral;
    std::vector<Vector3> medial;
    for (int i = 0; i <= 240; ++i)
    {
        // Sampling finer than the upper's 72 columns follows the round ends of the opening
        // closely. Sections without an opening are skipped.
        const float s = static_cast<float>(i) / 240.0f;
        if (SectionAt(s, 0.0f).opening <= 1e-4f)
            continue;
        // a = 1 is the edge of the opening. Both lists grow together, so equal indices face each
        // other across the shoe.
        lateral.push_back(UpperPoint(-1.0f, s, 1.0f, -0.01f));
        medial.push_back(UpperPoint(1.0f, s, 1.0f, -0.01f));
    }
    // Eyestays: trim-coloured strips along the throat's edges, and a pull tab at the heel.
    for (float side : {-1.0f, 1.0f})
    {
        mesh.NewGroup();
        // Covers the top fifth of the side along the throat, 0.008 above the upper.
        const MeshBuilder::SurfaceFn point = [this, side](float u, float v)
        {
            return UpperPoint(side, Math::Lerp(S(design_.collarTo - 0.03f), S(design_.throatTo), u),
                              Math::Lerp(0.8f, 1.0f, v), 0.008f);
        };
        mesh.Surface(
            24, 3, point, {0, 0, 1, 1}, [&](float, float) { return d.trim; },
            FacesAway(point, Vector3(0.0f, 0.3f, side)));
    }
    // At s = 0 the section has no width, so this is the centre of the heel's top edge; the tab
    // arches backwards from it.
    const Vector3 heel = UpperPoint(-1.0f, 0.0f, 1.0f, 0.0f);
    mesh.Tube(QuadraticPath(heel + Vector3(0.03f, -0.12f, -0.07f), heel + Vector3(-0.14f, 0.22f, 0.0f),
                            heel + Vector3(0.03f, -0.12f, 0.07f), 12),
              0.03f, 8, d.trim);
    // Runs forward along the lateral edge and back along the medial one; repeating the first point
    // then closes the path. With no opening there is no first point to repeat, hence the check.
    std::vector<Vector3> loop(lateral.begin(), lateral.end());
    loop.insert(loop.end(), medial.rbegin(), medial.rend());
    if (!loop.empty())
    {
        loop.push_back(loop.front());
        mesh.Tube(loop, 0.045f, 10, d.trim);
    }
    return mesh.Finish();
}

std::shared_ptr<Engine::Mesh> ShoeBuilder::BuildLaces() const
{
    const ShoeDesign& d = design_;
    MeshBuilder mesh(d.name + " laces");
    // Two is the least that works, since the spacing divides by count - 1.
    const int count = std::max(d.eyelets, 2);
    std::vector<Vector3> lateral;
    std::vector<Vector3> medial;
    const Color metal{0.78f, 0.78f, 0.8f, 1.0f};
    for (int k = 0; k < count; ++k)
    {
        // Pair 0 is nearest the ankle and the last pair is nearest the toe, which the bow and the
        // closing bar below rely on.
        const float s = S(Math::Lerp(d.collarTo + 0.03f, d.throatTo - 0.06f,
                                     static_cast<float>(k) / static_cast<float>(count - 1)));
        for (float side : {-1.0f, 1.0f})
        {
            // At a = 0.9 the eyelets sit midway up the eyestay strip, and 0.012 puts them above
            // its 0.008.
            const Vector3 p = UpperPoint(side, s, 0.9f, 0.012f);
            (side < 0.0f ? lateral : medial).push_back(p);
            mesh.Tube(Ring(p, UpperNormal(side, s, 0.9f), 0.03f), 0.011f, 6, metal);
        }
    }
    const Vector3 lift(0.0f, 0.05f, 0.0f);
    // Each pair crosses to the next one both ways; five pairs give eight crossing laces, and the
    // bar after the loop joins the last pair.
    for (int k = 0; k + 1 < count; ++k)
    {
        const auto ku = static_cast<std::size_t>(k);
        mesh.Tube(
            QuadraticPath(lateral[ku], (lateral[ku] + medial[ku + 1]) * 0.5f + lift, medial[ku + 1], 10),
            0.02f, 6, d.lace);
        mesh.Tube(
            QuadraticPath(medial[ku], (medial[ku] + lateral[ku + 1]) * 0.5f + lift, lateral[ku + 1], 10),
            0.02f, 6, d.lace);
    }
    const auto last = static_cast<std::size_t>(count - 1);
    mesh.Tube(
        QuadraticPath(lateral[last], (lateral[last] + medial[last]) * 0.5f + lift * 0.6f, medial[last], 8),
        0.02f, 6, d.lace);
    // A bow over the top pair: two loops and two tails.
    const Vector3 knot = (lateral[0] + medial[0]) * 0.5f + lift * 1.4f;
    for (float side : {-1.0f, 1.0f})
    {
        std::vector<Vector3> bow;
        const Vector3 out = glm::normalize(Vector3(-0.7f, 0.35f, side));
        const Vector3 across = glm::normalize(glm::cross(out, Vector3(0, 1, 0)));
        for (int i = 0; i <= 16; ++i)
        {
            const float t = 2.0f * Math::Pi * static_cast<float>(i) / 16.0f;
            // Starts and ends at the knot: halfway round, the first term reaches its largest value
            // of 0.22 while the sine is back at 0.
            bow.push_back(knot + out * (0.11f * (1.0f - std::cos(t))) + across * (0.05f * std::sin(t)));
        }
        mesh.Tube(bow, 0.018f, 6, d.lace);
        mesh.Tube(QuadraticPath(knot, knot + Vector3(-0.1f, -0.02f, side * 0.12f),
                                knot + Vector3(-0.12f, -0.24f, side * 0.22f), 8),
                  0.018f, 6, d.lace);
    }
    // The strap is part of the laces mesh but takes the trim colour. It covers the upper half of
    // the heel's sides at an offset of 0.02.
    if (d.ankleStrap)
    {
        for (float side : {-1.0f, 1.0f})
        {
            mesh.NewGroup();
            const MeshBuilder::SurfaceFn point = [this, side](float u, float v) {
                return UpperPoint(side, Math::Lerp(S(0.14f), S(0.25f), u), Math::Lerp(0.5f, 0.97f, v), 0.02f);
            };
            mesh.Surface(
                8, 8, point, {0, 0, 1, 1}, [&](float, float) { return d.trim; },
                FacesAway(point, Vector3(0.0f, 0.0f, side)));
        }
    }
    return mesh.Finish();
}

// Copies a strip of the lateral side between two s values, lifted off the surface and relative to
// its hinge, so its object must be placed at that pivot.
std::shared_ptr<Engine::Mesh> ShoeBuilder::BuildFlap(float from, float to, Vector3 pivot) const
{
    MeshBuilder mesh(design_.name + " flap");
    const MeshBuilder::SurfaceFn point = [this, from, to, pivot](float u, float v)
    { return UpperPoint(-1.0f, Math::Lerp(from, to, u), Math::Lerp(FlapFrom, FlapTo, v), FlapLift) - pivot; };
    // The cut-out of the lateral island that the strip covers. Surface maps s and a linearly onto
    // the island, so the texture runs on from the upper to the closed flap without a shift.
    const Engine::Rect uv{LateralIsland.x + LateralIsland.width * from,
                          LateralIsland.y + LateralIsland.height * FlapFrom,
                          LateralIsland.width * (to - from), LateralIsland.height * (FlapTo - FlapFrom)};
    mesh.Surface(
        6, 14, point, uv,
        [this, from, to](float u, float v)
        { return UpperTone(Math::Lerp(from, to, u), Math::Lerp(FlapFrom, FlapTo, v)); },
        FacesAway(point, Vector3(0.0f, 0.0f, -1.0f)));
    return mesh.Finish();
}

void ShoeBuilder::AddSeam(ShoeModel& model) const
{
    const float seam = S(design_.seamAt);
    const float mid = 0.5f * (FlapFrom + FlapTo);
    // Each flap turns about its edge away from the seam, lifting its seam edge outwards.
    const auto hinge = [&](float edge)
    {
        Hinge h;
        h.pivot = UpperPoint(-1.0f, edge, mid, FlapLift);
        // Points up along the edge the flap stays attached to. The edge is slightly curved, so the
        // axis is the straight line between its ends.
        h.axis = glm::normalize(UpperPoint(-1.0f, edge, FlapTo, FlapLift) -
                                UpperPoint(-1.0f, edge, FlapFrom, FlapLift));
        h.openDegrees = FlapOpenDegrees;
        // Turns the middle of the free edge by the trial angle and compares the movement with the
        // surface normal; if it went into the shoe, the opposite sign opens the flap.
        const Vector3 free = UpperPoint(-1.0f, seam, mid, FlapLift);
        const Vector3 moved = h.pivot + h.OpenRotation() * (free - h.pivot);
        if (glm::dot(moved - free, UpperNormal(-1.0f, seam, mid)) < 0.0f)
            h.openDegrees = -FlapOpenDegrees;
        return h;
    };
    // Larger s is nearer the toe, so the front flap hangs on the edge at seam + FlapWidth and the
    // back one on the opposite edge. The hinges come first because the meshes are built around
    // their pivots.
    model.flapFrontHinge = hinge(seam + FlapWidth);
    model.flapBackHinge = hinge(seam - FlapWidth);
    model.flapFront = BuildFlap(seam, seam + FlapWidth, model.flapFrontHinge.pivot);
    model.flapBack = BuildFlap(seam - FlapWidth, seam, model.flapBackHinge.pivot);

    MeshBuilder gap(design_.name + " tear");
    // Spans 0.03 to each side of the seam, well within the 0.075 of each flap, so closed flaps
    // cover it completely.
    const MeshBuilder::SurfaceFn point = [this, seam](float u, float v)
    {
        return UpperPoint(-1.0f, Math::Lerp(seam - 0.03f, seam + 0.03f, u), Math::Lerp(FlapFrom, FlapTo, v),
                          0.005f);
    };
    gap.Surface(
        4, 14, point, {0, 0, 1, 1},
        [](float u, float)
        {
            // Darkest on the seam itself and lighter towards both edges.
            return Palette::Mix(Color{0.16f, 0.08f, 0.07f, 1.0f}, Color{0.35f, 0.2f, 0.16f, 1.0f},
                                std::abs(2.0f * u - 1.0f));
        },
        FacesAway(point, Vector3(0.0f, 0.0f, -1.0f)));
    model.tearGap = gap.Finish();

    // Thirteen points from bottom to top, at a = 0.20 to 0.80 in steps of 0.05, each with its
    // normal, as a path for stitches needs them.
    for (int i = 0; i <= 12; ++i)
    {
        const float a = Math::Lerp(FlapFrom + 0.04f, FlapTo - 0.04f, static_cast<float>(i) / 12.0f);
        model.seam.push_back(UpperPoint(-1.0f, seam, a, FlapLift + 0.006f));
        model.seamNormals.push_back(UpperNormal(-1.0f, seam, a));
    }
    const Vector3 bottom = model.seam.front();
    const Vector3 top = model.seam.back();
    const Vector3 centreNormal = model.seamNormals[model.seamNormals.size() / 2];
    const Vector3 along = glm::normalize(top - bottom);
    // Takes out the part of the inward direction that runs along the seam, so the two become
    // perpendicular.
    const Vector3 into = glm::normalize(-centreNormal - along * glm::dot(-centreNormal, along));
    const Vector3 across = glm::cross(along, into);
    // The columns are the box's x, y and z axes: across the seam, along it and into the shoe.
    // Their order makes a right-handed set, which the conversion to a quaternion requires.
    const Engine::Quaternion rotation = glm::quat_cast(glm::mat3(across, along, into));
    // Shifted outwards by 0.04, the box with its depth of 0.3 reaches 0.19 out of the seam's line
    // and 0.11 into the shoe.
    model.tear.center = (bottom + top) * 0.5f - into * 0.04f;
    model.tear.size = {0.5f, glm::length(top - bottom) + 0.25f, 0.3f};
    model.tear.eulerAngles = Engine::Transform::QuaternionToEuler(rotation);
}

void ShoeBuilder::AddGluePath(ShoeModel& model) const
{
    // Lies between the sole's edge and the upper's outline, at 60% of the inset.
    const std::vector<Vector2> joint = Offset(outline_, -design_.upperInset * 0.6f);
    const auto normals = OutwardNormals(joint);
    const float from = xMin_ + 0.45f * design_.length;
    // The run of the joint in front of `from` (one piece of the closed outline), turned to
    // start on the lateral side.
    const std::size_t n = joint.size();
    std::size_t start = 0;
    // Finds where the outline enters the front part: a point at or beyond `from` whose predecessor
    // is behind it. Starting there keeps the run in one piece even if it passes the end of the
    // array.
    for (std::size_t i = 0; i < n; ++i)
        if (joint[i].x >= from && joint[(i + n - 1) % n].x < from)
            start = i;
    std::vector<std::size_t> run;
    for (std::size_t k = 0; k < n && joint[(start + k) % n].x >= from; ++k)
        run.push_back((start + k) % n);
    // The y of these points is the shoe's z, so a positive value means that the run begins on the
    // medial side.
    if (!run.empty() && joint[run.front()].y > 0.0f)
        std::reverse(run.begin(), run.end());
    // Every second point is enough for the path; position and normal are added together so that
    // both lists keep the same length.
    for (std::size_t k = 0; k < run.size(); k += 2)
    {
        const Vector2 p = joint[run[k]];
        model.gluePath.emplace_back(p.x, SoleTop(p.x) + 0.02f, p.y);
        model.glueNormals.push_back(glm::normalize(Vector3(normals[run[k]].x, 0.35f, normals[run[k]].y)));
    }
}

// Assembles the complete model. Parts the design does not ask for stay null or empty, and ShoeBody
// skips a part without a mesh.
ShoeModel ShoeBuilder::Build() const
{
    ShoeModel model;
    model.name = design_.name;
    if (design_.looseSole)
    {
        const float x = xMin_ + 0.06f * design_.length;
        model.soleHinge.pivot = {x, SoleTop(x), 0.0f};
        model.soleHinge.axis = {0.0f, 0.0f, 1.0f};
        model.soleHinge.openDegrees = SoleOpenDegrees;
        // Turns the toe by the trial angle; if that lifts it, the sign is reversed so that the
        // sole drops away from the upper.
        const Vector3 toe(xMax_, SoleTop(xMax_), 0.0f);
        const Vector3 moved =
            model.soleHinge.pivot + model.soleHinge.OpenRotation() * (toe - model.soleHinge.pivot);
        if (moved.y > toe.y)
            model.soleHinge.openDegrees = -SoleOpenDegrees;
    }
    // Without a loose sole the pivot is still the default zero, so the mesh stays in model space.
    model.sole = BuildSole(model.soleHinge.pivot);

    MeshBuilder upper(design_.name + " upper");
    AddUpperIslands(upper, 0.0f);
    model.upper = upper.Finish();
    MeshBuilder shell(design_.name + " wash layer");
    AddUpperIslands(shell, 0.022f);
    model.upperShell = shell.Finish();
    model.trim = BuildTrim();
    model.laces = BuildLaces();
    // A seam position of zero or less means that the shoe has no tear.
    if (design_.seamAt > 0.0f)
        AddSeam(model);
    if (design_.looseSole)
        AddGluePath(model);

    std::vector<Vector3> corners;
    // The sole's bounds are relative to its pivot and must be moved back into model space before
    // they are merged. The wash layer, flaps and gap are not counted.
    const auto add = [&](const std::shared_ptr<Engine::Mesh>& mesh, Vector3 offset)
    {
        if (!mesh)
            return;
        corners.push_back(mesh->GetBounds().Min() + offset);
        corners.push_back(mesh->GetBounds().Max() + offset);
    };
    add(model.sole, model.soleHinge.pivot);
    add(model.upper, Vector3(0.0f));
    add(model.trim, Vector3(0.0f));
    add(model.laces, Vector3(0.0f));
    model.bounds = Engine::Bounds::Of(corners);
    // Aims below the centre by 15% of the height, which is 0.3 for a model 2 units high.
    model.lookAt = model.bounds.center - Vector3(0.0f, 0.15f * model.bounds.size.y, 0.0f);
    return model;
}

} // namespace Content::Models

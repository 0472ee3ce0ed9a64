#pragma once

#include "Content/Models/Hinge.h"
#include "Content/Models/OrientedBox.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Content::Models
{

// The geometry of one shoe model, shared by all of its bodies, in the model's own space: the
// sole stands on y = 0, the toe points to +x, the lateral side (where repairs happen and the
// camera starts) faces -z. Meshes have smooth normals, UV channel 0 and vertex colours.
struct ShoeModel
{
    std::string name;

    // Outsole and midsole with the tread and stripe in vertex colours; built relative to
    // soleHinge.pivot (the model origin when the sole is not loose).
    std::shared_ptr<Engine::Mesh> sole;
    Hinge soleHinge;
    // The paintable upper (quarters, vamp, toe, tongue): UV channel 0 is an atlas of islands
    // that do not overlap, each with a padding of empty texels around it.
    std::shared_ptr<Engine::Mesh> upper;
    // The upper pushed outwards a little, with the same UVs: a wash layer (foam and dirt) that
    // sits over the upper and is washed off.
    std::shared_ptr<Engine::Mesh> upperShell;
    // Padded collar, lining and footbed: the dark inside and the rim of the opening. Not painted.
    std::shared_ptr<Engine::Mesh> trim;
    // Laces and eyelets (or a strap), vertex-coloured. Not painted.
    std::shared_ptr<Engine::Mesh> laces;

    // The torn seam (empty meshes and lists on a model without one). Each flap is built
    // relative to its hinge's pivot; apart at openDegrees ("BrokeParts"), together at identity
    // ("FixParts"). The gap shows under the flaps while they are apart.
    std::shared_ptr<Engine::Mesh> flapFront;
    std::shared_ptr<Engine::Mesh> flapBack;
    Hinge flapFrontHinge;
    Hinge flapBackHinge;
    std::shared_ptr<Engine::Mesh> tearGap;
    // Points along the closed seam on the surface, heel side first, with the surface normals
    // there: the needle's path and where stitches go.
    std::vector<Engine::Vector3> seam;
    std::vector<Engine::Vector3> seamNormals;
    // Covers the tear for a "Touchable" collider.
    OrientedBox tear;

    // Where glue goes when the sole hangs loose: along the joint of sole and upper, from the
    // hinge side round the toe, in model space of the closed pose (empty when not loose).
    std::vector<Engine::Vector3> gluePath;
    std::vector<Engine::Vector3> glueNormals;

    // A good point for the camera to look at, and the box around every part (closed pose).
    Engine::Vector3 lookAt{0.0f};
    Engine::Bounds bounds;
};

} // namespace Content::Models

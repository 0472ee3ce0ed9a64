#pragma once

#include "Engine/Core/Math.h"

#include <string_view>
#include <vector>

namespace VazeZavOzur::BezierTool::Base
{

// Recomputes the handles around an anchor so that the curve runs smoothly through it. Works on the very
// lists of the path (3n + 1 points, n + 1 rotations and scales). Every operation checks first that the
// layout can serve the index and, if not, logs an error and changes nothing.
class BezierButificator
{
public:
    BezierButificator(std::vector<Engine::Vector3>& points, std::vector<Engine::Quaternion>& rotations,
                      std::vector<Engine::Vector3>& scales);

    bool Butify(int index);
    bool ButifyEdges(int middle);
    bool RebuildControls(int middle);
    bool ButifySegments(int middle);
    bool ButifyRotationAndScale(int controlIndex);
    bool MirrorTangent(int index, int direction);

    // Whether the handles and anchors around `middle` (middle - 3 ... middle + 3) and the per-anchor entries
    // on both sides of its anchor exist.
    bool CanRebuildAround(int middle) const;

private:
    bool CanBlendAnchor(int controlIndex) const;
    bool Fail(std::string_view operation, int index, std::string_view reason) const;

    void RebuildEdgesUnchecked(int middle);
    void MirrorTangentUnchecked(int index, int direction);
    void ButifyRotationAndScaleUnchecked(int controlIndex);

    std::vector<Engine::Vector3>& points_;
    std::vector<Engine::Quaternion>& rotations_;
    std::vector<Engine::Vector3>& scales_;
};

} // namespace VazeZavOzur::BezierTool::Base

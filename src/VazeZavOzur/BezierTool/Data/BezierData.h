#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "VazeZavOzur/BezierTool/Base/BezierButificator.h"
#include "VazeZavOzur/BezierTool/Base/BezierTransform.h"

#include <functional>
#include <memory>
#include <vector>

namespace VazeZavOzur::BezierTool::Data
{

// A path of cubic Bezier segments in the local space of its object: 3n + 1 points (anchor k at 3k, its
// leaving handle at 3k + 1, the handle entering anchor k + 1 at 3k + 2) and one roll rotation and one
// scale per anchor. The evaluator and the beautifier work on these very lists, so they are changed in
// place, never replaced. Edits check the layout first and change nothing when it cannot serve them.
class BezierData : public Engine::Component
{
public:
    using PositionHandler = std::function<void(int from, Engine::Vector3 position,
                                               Engine::Quaternion rotation, Engine::Vector3 scale)>;

    BezierData();

    void Awake() override;

    // Builds the evaluator on the component's transform (done on Awake, or on first use).
    void Init();
    // The editor's reset: two segments along z with anchors at -1, 4 and 9, identity rolls, unit scales.
    void Reset();

    std::vector<Engine::Vector3>& Points() { return points_; }
    const std::vector<Engine::Vector3>& Points() const { return points_; }
    std::vector<Engine::Quaternion>& Rotations() { return rotations_; }
    std::vector<Engine::Vector3>& Scales() { return scales_; }
    const std::vector<Engine::Vector3>& Scales() const { return scales_; }
    // The first point (named apart from the component hook Start).
    const Engine::Vector3& StartPoint() const { return points_.at(0); }
    const Base::BezierTransform& GetBezierTransform();
    Base::BezierButificator& GetBezierButificator() { return butificator_; }

    void PushChanges() { onChanged_.Raise(); }
    Engine::Event<>::Token SubscribeOnChanges(std::function<void()> listener);
    bool UnsubscribeOnChanges(Engine::Event<>::Token token);
    Engine::Event<>& OnChanged() { return onChanged_; }

    // Inserts an anchor at the world point p on the segment starting at anchor index leftIndex.
    bool AddControlPoint(int leftIndex, const Engine::Vector3& p);
    // Removes the anchor at `index`. An inner anchor needs two more anchors after it; the first or last
    // anchor can go while at least one segment remains.
    bool RemoveControlPoint(int index);
    bool Butify(int index);

    // Walks every segment at parameter steps of `step` (t = step, 2 step, ... while t <= 1), reporting the
    // segment's first point index, the local position, the world rotation and the world scale.
    void MoveThrough(float step, const PositionHandler& onPositionHandler);

    // Whether the lists hold 3n + 1 points (n >= 1) with one rotation and one scale per anchor.
    bool HasValidLayout() const;

private:
    bool IsAnchorIndex(int index) const;
    bool Fail(const char* operation, int index, const char* reason) const;

    std::vector<Engine::Vector3> points_;
    std::vector<Engine::Quaternion> rotations_;
    std::vector<Engine::Vector3> scales_;
    std::unique_ptr<Base::BezierTransform> bezierTransform_;
    Base::BezierButificator butificator_;
    Engine::Event<> onChanged_;
};

} // namespace VazeZavOzur::BezierTool::Data

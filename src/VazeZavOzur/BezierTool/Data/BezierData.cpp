/*
 * Owns the point, rotation and scale lists of a path and keeps them in step while anchors are
 * added, removed or smoothed. Each edit checks the layout and the index, changes the lists, lets
 * the beautifier repair the handles where needed, and raises the change event last, so listeners
 * see finished lists. The evaluator is built on demand and reads the same lists.
 */
#include "VazeZavOzur/BezierTool/Data/BezierData.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

#include <string>

namespace VazeZavOzur::BezierTool::Data
{

using Engine::Quaternion;
using Engine::Vector3;

namespace
{
const Quaternion kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
}

// The beautifier stores references to the lists, which are declared before it and so are
// constructed first and destroyed last.
BezierData::BezierData() : butificator_(points_, rotations_, scales_) {}

void BezierData::Awake()
{
    Init();
}

void BezierData::Init()
{
    // A repeated call destroys the previous evaluator, which ends references obtained earlier from
    // GetBezierTransform.
    bezierTransform_ = std::make_unique<Base::BezierTransform>(GetTransform(), points_, rotations_, scales_);
}

void BezierData::Reset()
{
    // Does not raise the change event; a caller whose listeners must know calls PushChanges.
    points_ = {{0, 0, -1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 7}, {0, 0, 9}};
    rotations_.assign(3, kIdentity);
    scales_.assign(3, Vector3(1.0f));
}

const Base::BezierTransform& BezierData::GetBezierTransform()
{
    if (!bezierTransform_)
        Init();
    return *bezierTransform_;
}

Engine::Event<>::Token BezierData::SubscribeOnChanges(std::function<void()> listener)
{
    return onChanged_.Add(std::move(listener));
}

bool BezierData::UnsubscribeOnChanges(Engine::Event<>::Token token)
{
    return onChanged_.Remove(token);
}

bool BezierData::AddControlPoint(int leftIndex, const Vector3& p)
{
    if (!HasValidLayout())
        return Fail("AddControlPoint", leftIndex, "cannot edit a path whose lists do not match");
    // The end anchor starts no segment: with 7 points, 0 and 3 are accepted and 6 is refused.
    if (!IsAnchorIndex(leftIndex) || leftIndex + 3 >= static_cast<int>(points_.size()))
        return Fail("AddControlPoint", leftIndex, "is not the first anchor of a segment");

    const Vector3 left = points_[leftIndex];
    const Vector3 right = points_[leftIndex + 3];
    const Vector3 q = GetTransform().InverseTransformPoint(p);
    // Must run before the insertion, while leftIndex still names the original segment.
    const Vector3 direction = GetBezierTransform().GetTangent(leftIndex, q);
    // The new handles sit a quarter of the distance between the anchors away from the new one:
    // anchors 8 apart give handles 2 away.
    const Vector3 offset = direction * (glm::length(right - left) * 0.25f);
    const Vector3 inserted[3] = {q - offset, q, q + offset};
    // The three points go between the segment's two handles, so the left one still leaves the left
    // anchor and the right one still enters the right anchor. For leftIndex = 0 the new anchor
    // becomes point 3.
    points_.insert(points_.begin() + leftIndex + 2, std::begin(inserted), std::end(inserted));

    const int anchor = leftIndex / 3;
    const Vector3 scale = (scales_[anchor] + scales_[anchor + 1]) * 0.5f;
    // The identity only fills the slot; ButifyEdges below overwrites it with the blend of the
    // neighbouring rotations.
    rotations_.insert(rotations_.begin() + anchor + 1, kIdentity);
    scales_.insert(scales_.begin() + anchor + 1, scale);
    butificator_.ButifyEdges(leftIndex + 3);
    PushChanges();
    return true;
}

bool BezierData::RemoveControlPoint(int index)
{
    if (!HasValidLayout())
        return Fail("RemoveControlPoint", index, "cannot edit a path whose lists do not match");
    if (!IsAnchorIndex(index))
        return Fail("RemoveControlPoint", index, "is not an anchor index");
    const int count = static_cast<int>(points_.size());
    const bool first = index == 0;
    const bool last = index == count - 1;
    if ((first || last) && count < 7)
        return Fail("RemoveControlPoint", index, "would leave no segment");
    // Removal takes out 3 points, and RebuildControls then needs index + 3 to exist, hence index +
    // 6 < count beforehand. With 10 points, anchor 3 can go and anchor 6 cannot.
    if (!first && !last && index + 6 >= count)
        return Fail("RemoveControlPoint", index, "needs two more anchors after it to rebuild the handles");

    if (first)
    {
        // The next anchor becomes the start and keeps its leaving handle.
        points_.erase(points_.begin(), points_.begin() + 3);
        rotations_.erase(rotations_.begin());
        scales_.erase(scales_.begin());
    }
    else if (last)
    {
        // The previous anchor becomes the end and keeps its entering handle.
        points_.erase(points_.end() - 3, points_.end());
        rotations_.pop_back();
        scales_.pop_back();
    }
    else
    {
        // Takes the anchor with the handles on both sides of it: for index 3, points 2, 3 and 4.
        points_.erase(points_.begin() + index - 1, points_.begin() + index + 2);
        rotations_.erase(rotations_.begin() + index / 3);
        scales_.erase(scales_.begin() + index / 3);
        // `index` now names the following anchor.
        butificator_.RebuildControls(index);
    }
    PushChanges();
    return true;
}

bool BezierData::Butify(int index)
{
    if (!HasValidLayout())
        return Fail("Butify", index, "cannot edit a path whose lists do not match");
    // The beautifier has already logged the reason, and nothing changed, so no event is raised.
    if (!butificator_.Butify(index))
        return false;
    PushChanges();
    return true;
}

void BezierData::MoveThrough(float step, const PositionHandler& onPositionHandler)
{
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0.0f))
    {
        Engine::Log::Error("BezierData.MoveThrough: the step must be positive, got " + std::to_string(step));
        return;
    }
    if (!HasValidLayout())
    {
        Engine::Log::Error("BezierData.MoveThrough: the path's lists do not match");
        return;
    }
    const Base::BezierTransform& path = GetBezierTransform();
    for (int from = 0; from < static_cast<int>(points_.size()) - 3; from += 3)
    {
        // Starts at `step`, so the path's first point is not reported. A step of 0.25 ends exactly
        // on each segment's end, 0.4 stops at 0.8, and a step above 1 reports nothing.
        for (float t = step; t <= 1.0f;)
        {
            onPositionHandler(from, path.GetPosition(from, t), path.GetWorldRotation(from, t),
                              path.GetWorldScale(from, t));
            const float next = t + step;
            // A tiny step is eventually lost in rounding when added to t; without this test the
            // loop would never end. The return also skips the remaining segments.
            if (next <= t)
            {
                Engine::Log::Error("BezierData.MoveThrough: the step " + std::to_string(step) +
                                   " no longer advances the parameter; the walk stops");
                return;
            }
            t = next;
        }
    }
}

bool BezierData::HasValidLayout() const
{
    const std::size_t count = points_.size();
    // For 7 points: 7 % 3 is 1, and 7 / 3 + 1 asks for 3 rotations and 3 scales.
    return count >= 4 && count % 3 == 1 && rotations_.size() == count / 3 + 1 &&
           scales_.size() == count / 3 + 1;
}

bool BezierData::IsAnchorIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(points_.size()) && index % 3 == 0;
}

bool BezierData::Fail(const char* operation, int index, const char* reason) const
{
    Engine::Log::Error(std::string("BezierData.") + operation + ": index " + std::to_string(index) + " " +
                       reason + " (path of " + std::to_string(points_.size()) + " points); nothing changed");
    return false;
}

} // namespace VazeZavOzur::BezierTool::Data

/*
 * Answers what size an object wants along an axis by asking its layout components, with a fallback
 * when none has an opinion. The three size getters share Query and differ in the value read and
 * the fallback; negative numbers mean "no value" throughout.
 */
#include "Engine/UI/LayoutUtility.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace Engine::UI
{
namespace
{
// A layout element's own value wins (the first that has one); else the largest opinion of the
// object's other layout elements (a hand-set element without a value has only negative ones,
// so taking it into the largest changes nothing).
template <class Read> float Query(const RectTransform& rect, Read read, float fallback)
{
    const SceneObject& object = rect.GetSceneObject();
    float given = -1.0f, best = -1.0f;
    object.ForEachRole<LayoutElement>(true,
                                      [&](const LayoutElement& e)
                                      {
                                          // Zero counts as a value: readings of -1, 0 and 50 give
                                          // 0, and the 50 is not looked at.
                                          if (given < 0.0f)
                                              given = read(e);
                                      });
    if (given >= 0.0f)
        return given;
    // Reached when no LayoutElement gave a value; readings of 30 and 45 from other components give
    // 45.
    object.ForEachRole<ILayoutElement>(true,
                                       [&](const ILayoutElement& e) { best = std::max(best, read(e)); });
    return best >= 0.0f ? best : fallback;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return Query(
        rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    // Computed from the anchors, so it does not depend on a finished layout pass.
    const Rect current = RectTransformUtility::LocalRect(rect);
    const float fallback = axis == 0 ? current.width : current.height;
    // The preferred size never falls below the minimum: preferred 50 with minimum 80 gives 80.
    return std::max(Query(
                        rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }, fallback),
                    GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return Query(
        rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); }, 0.0f);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect)
{
    const SceneObject& object = rect.GetSceneObject();
    if (!object.IsActiveSelf() || object.IsDestroyPending())
        return false;
    bool ignored = false;
    // One component with the flag set is enough to take the object out.
    object.ForEachRole<LayoutElement>(true,
                                      [&ignored](const LayoutElement& e) { ignored |= e.ignoreLayout; });
    return !ignored;
}

} // namespace Engine::UI

#include "Engine/UI/LayoutUtility.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LiveComponents.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace Engine::UI
{
namespace
{
template <class Read> float Query(const RectTransform& rect, Read read, float fallback)
{
    const SceneObject& object = rect.GetSceneObject();
    if (const LayoutElement* element = LiveComponent<LayoutElement>(object))
        if (const float value = read(*element); value >= 0.0f)
            return value;
    float best = -1.0f;
    for (const ILayoutElement* element : LiveComponents<ILayoutElement>(object))
        if (!dynamic_cast<const LayoutElement*>(element))
            best = std::max(best, read(*element));
    return best >= 0.0f ? best : fallback;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return Query(rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const Rect current = RectTransformUtility::LocalRect(rect);
    const float fallback = axis == 0 ? current.width : current.height;
    return std::max(Query(rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }, fallback),
                    GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return Query(rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); }, 0.0f);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect)
{
    const SceneObject& object = rect.GetSceneObject();
    if (!object.IsActiveSelf() || object.IsDestroyPending())
        return false;
    const LayoutElement* element = LiveComponent<LayoutElement>(object);
    return !element || !element->ignoreLayout;
}

} // namespace Engine::UI

#include "Engine/UI/LayoutUtility.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/ComponentRoles.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>

namespace Engine::UI
{
namespace
{
template <class Read> float Query(const RectTransform& rect, Read read, float fallback)
{
    float given = -1.0f, best = -1.0f;
    ComponentRoles::ForEach(rect.GetSceneObject(),
                            [&](const ComponentRoles& roles)
                            {
                                if (roles.layoutElementComponent && given < 0.0f)
                                    given = read(*roles.layoutElementComponent);
                                else if (roles.layoutElement && !roles.layoutElementComponent)
                                    best = std::max(best, read(*roles.layoutElement));
                            });
    if (given >= 0.0f)
        return given;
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
    const Rect current = RectTransformUtility::LocalRect(rect);
    const float fallback = axis == 0 ? current.width : current.height;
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
    ComponentRoles::ForEach(object,
                            [&ignored](const ComponentRoles& roles)
                            {
                                if (roles.layoutElementComponent &&
                                    roles.layoutElementComponent->ignoreLayout)
                                    ignored = true;
                            });
    return !ignored;
}

} // namespace Engine::UI

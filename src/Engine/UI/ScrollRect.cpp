/*
 * Turns drags, flicks and page requests into the anchored position of a content rectangle. The
 * drag handlers place the content from the pointer, while LateUpdate measures the velocity during
 * a drag and otherwise runs either the page snap or the spring and inertia. Offset supplies the
 * limits by comparing ViewBounds with ContentBounds, both in the space of the content's parent.
 * Lasting moves go through SetContentPosition, which raises OnValueChanged; SetLayout is the
 * exception and writes the position silently.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::UI
{
namespace
{
// Past an edge the content follows the finger less and less, never more than half the view.
float Rubber(float overshoot, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    // The sign survives, so both edges work alike. In a view of 200, a pull of 100 shows as 50 and
    // a pull of 300 as 75.
    return overshoot / (1.0f + 2.0f * std::abs(overshoot) / viewSize);
}

// Moves towards the target, covering all but a fraction exp(-dt / time) of the way.
float Approach(float current, float target, float time, float dt)
{
    if (time <= 0.0f)
        return target;
    // The fraction left is exp(-3 * dt / time), about 5% after time seconds, however that time is
    // split into frames.
    return target + (current - target) * std::exp(-dt / (time / 3.0f));
}

// The position in this list is the page index, so hiding or destroying a child shifts the pages
// after it.
std::vector<RectTransform*> Pages(const RectTransform* content)
{
    std::vector<RectTransform*> pages;
    if (!content)
        return pages;
    for (const auto& child : content->GetSceneObject().Children())
        if (child->IsActiveSelf() && !child->IsDestroyPending())
            if (RectTransform* rect = child->GetRectTransform())
                pages.push_back(rect);
    return pages;
}

// Null for an object without a parent or whose parent has no rectangle; callers then have no space
// to measure in.
const RectTransform* ParentRectOf(const RectTransform& rect)
{
    const SceneObject* parent = rect.GetSceneObject().Parent();
    return parent ? parent->GetRectTransform() : nullptr;
}
} // namespace

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = viewport_.Get())
        return viewport;
    return GetSceneObject().GetRectTransform();
}

Vector2 ScrollRect::ContentPosition() const
{
    const RectTransform* content = content_.Get();
    return content ? content->anchoredPosition : Vector2(0.0f);
}

void ScrollRect::SetContentPosition(Vector2 position)
{
    RectTransform* content = content_.Get();
    // LateUpdate calls this every frame at rest too, so an unchanged position must not raise the
    // event.
    if (!content || content->anchoredPosition == position)
        return;
    content->anchoredPosition = position;
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::StopMovement()
{
    velocity_ = Vector2(0.0f);
    snapping_ = false;
}

// The result is in the space anchored positions move in, so its differences from ContentBounds can
// be added to a position as they are.
Rect ScrollRect::ViewBounds() const
{
    const RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    const RectTransform* space = content ? ParentRectOf(*content) : nullptr;
    if (!viewport || !space)
        return {};
    // With the content directly under the viewport both spaces are the same, and no matrix is
    // needed.
    if (space == viewport)
        return RectTransformUtility::LocalRect(*viewport);
    return RectTransformUtility::RectInSpaceOf(*viewport, *space);
}

Rect ScrollRect::ContentBounds(Vector2 position) const
{
    const RectTransform* space = content_ ? ParentRectOf(*content_.Get()) : nullptr;
    if (!space)
        return {};
    // For a position the content may not have yet: set it for the measurement only.
    RectTransform* content = content_.Get();
    // Written to the field, not through SetContentPosition, so measuring raises no event. The old
    // value has to be back before anything else reads it.
    const Vector2 kept = content->anchoredPosition;
    content->anchoredPosition = position;
    const Rect bounds = content->RectIn(RectTransformUtility::LocalRect(*space));
    content->anchoredPosition = kept;
    return bounds;
}

Vector2 ScrollRect::Offset(Vector2 position) const
{
    const Rect view = ViewBounds();
    Rect bounds = ContentBounds(position);
    const RectTransform* content = content_.Get();
    Vector2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis)
    {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical))
            continue;
        float viewMin = axis == 0 ? view.x : view.y;
        float viewSize = axis == 0 ? view.width : view.height;
        float min = axis == 0 ? bounds.x : bounds.y;
        float size = axis == 0 ? bounds.width : bounds.height;
        // Content smaller than the view counts as view-sized, grown around its pivot.
        if (size < viewSize)
        {
            // A pivot y of 1 puts all the extra space below, so short content rests against the
            // top edge; 0.5 centres it.
            min -= (viewSize - size) * content->pivot[axis];
            size = viewSize;
        }
        // At most one edge can be open, as size is now at least viewSize. For a view from 0 to 300
        // and content 500 wide, min 20 gives -20, and min -250 ends at 250 and gives +50.
        if (min > viewMin)
            offset[axis] = viewMin - min;
        else if (min + size < viewMin + viewSize)
            offset[axis] = viewMin + viewSize - (min + size);
    }
    return offset;
}

bool ScrollRect::LocalPointer(Vector2 screenPoint, Vector2& local) const
{
    // Measured in the parent's space because the content's own space moves along with the drag.
    const RectTransform* content = content_.Get();
    const RectTransform* space = content ? ParentRectOf(*content) : nullptr;
    return space && RectTransformUtility::ScreenPointToLocalPoint(*space, screenPoint, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    eventData.Use();
    if (!IsActiveAndEnabled() || !content_ || !LocalPointer(eventData.position, pointerStart_))
        return;
    dragging_ = true;
    snapping_ = false;
    velocity_ = Vector2(0.0f);
    contentStart_ = ContentPosition();
    // Starts the velocity measurement here, so movement from before the drag does not count.
    previousPosition_ = contentStart_;
    // When a snap is caught midway, this is still the page last settled on.
    dragStartPage_ = currentPage_;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    eventData.Use();
    // Without an accepted begin, or after OnDisable ended the drag, this event becomes the start,
    // so the content does not jump.
    if (!dragging_)
        OnBeginDrag(eventData);
    Vector2 pointer;
    if (!dragging_ || !LocalPointer(eventData.position, pointer))
        return;
    // Taken from the start of the drag, not added up per event. The elastic resistance thus never
    // accumulates, and the content returns under the finger when the pull is reversed.
    Vector2 position = contentStart_ + (pointer - pointerStart_);
    if (!horizontal)
        position.x = contentStart_.x;
    if (!vertical)
        position.y = contentStart_.y;
    const Vector2 offset = Offset(position);
    if (movementType == MovementType::Clamped)
        position += offset;
    else if (movementType == MovementType::Elastic)
    {
        // Adding the offset puts the content on the edge, then Rubber lets part of the pull
        // through. In a view of 200, 100 too far gives offset -100 and Rubber 50, so it ends 50
        // past the edge.
        const Rect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] += offset[axis] + Rubber(-offset[axis], axis == 0 ? view.width : view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    eventData.Use();
    if (!dragging_)
        return;
    dragging_ = false;
    // Without paging velocity_ is kept, and LateUpdate carries on from it with inertia.
    if (!snapToPages || PageCount() == 0)
        return;
    const float width = PageWidth();
    // Pages lie to the right, so the content moves left to show them: x -450 with pages of 300 is
    // 1.5, which rounds to page 2.
    const float exact = width > 0.0f ? -ContentPosition().x / width : 0.0f;
    int page = static_cast<int>(std::lround(exact));
    if (std::abs(velocity_.x) > pageSwipeVelocity)
    {
        // A quick swipe goes one page on in its direction, whatever the distance.
        page = velocity_.x < 0.0f ? static_cast<int>(std::floor(exact)) + 1
                                  : static_cast<int>(std::ceil(exact)) - 1;
        // Counted from the page where the drag began: from page 1, a fast swipe left at 3.4 gives
        // 4 and is held to 2. GoToPage then limits it to existing pages.
        page = std::clamp(page, dragStartPage_ - 1, dragStartPage_ + 1);
    }
    velocity_ = Vector2(0.0f);
    GoToPage(page, true);
}

int ScrollRect::PageCount() const
{
    return static_cast<int>(Pages(content_.Get()).size());
}

float ScrollRect::PageWidth() const
{
    return ViewBounds().width;
}

void ScrollRect::GoToPage(int page, bool animate)
{
    const int count = PageCount();
    if (count == 0)
        return;
    targetPage_ = std::clamp(page, 0, count - 1);
    velocity_ = Vector2(0.0f);
    if (animate)
    {
        // Only the goal is set here. LateUpdate does the moving and calls Settle on arrival, so
        // OnPageChanged comes then.
        snapping_ = true;
        return;
    }
    snapping_ = false;
    SetContentPosition({-static_cast<float>(targetPage_) * PageWidth(), ContentPosition().y});
    Settle(targetPage_);
}

// The one place that raises OnPageChanged. SetLayout and RemoveAllPages change currentPage_
// without it.
void ScrollRect::Settle(int page)
{
    if (page == currentPage_)
        return;
    // Stored first, so a listener that asks for CurrentPage gets the new index.
    currentPage_ = page;
    OnPageChanged.Raise(page);
}

void ScrollRect::AddPage(RectTransform& page)
{
    RectTransform* content = content_.Get();
    if (!content)
    {
        Log::Error("ScrollRect on '" + GetSceneObject().Name() + "' has no content to add the page '" +
                   page.GetSceneObject().Name() + "' to");
        return;
    }
    page.SetParent(content, false);
}

void ScrollRect::RemoveAllPages()
{
    // Pages returns its own list, so destroying objects does not disturb the loop. Inactive
    // children are not in it and stay.
    for (RectTransform* page : Pages(content_.Get()))
        Object::Destroy(&page->GetSceneObject());
    currentPage_ = targetPage_ = 0;
    snapping_ = false;
}

void ScrollRect::SetLayout(const Rect&)
{
    RectTransform* content = content_.Get();
    if (!snapToPages || !content)
        return;
    const float width = PageWidth();
    const std::vector<RectTransform*> pages = Pages(content);
    content->anchorMin = {0.0f, 0.0f};
    content->anchorMax = {0.0f, 1.0f};
    content->pivot = {0.0f, 0.5f};
    // Three pages of 300 make the content 900 wide with pages at 0, 300 and 600, and x -600 shows
    // the last. The zero height delta with anchors from 0 to 1 fills the parent's height.
    content->sizeDelta = {width * static_cast<float>(pages.size()), 0.0f};
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        pages[i]->anchorMin = {0.0f, 0.0f};
        pages[i]->anchorMax = {0.0f, 1.0f};
        pages[i]->pivot = {0.0f, 0.5f};
        pages[i]->anchoredPosition = {width * static_cast<float>(i), 0.0f};
        pages[i]->sizeDelta = {width, 0.0f};
    }
    const int count = static_cast<int>(pages.size());
    // After pages have gone, both indices fall back to the last page, or to 0 when none is left.
    if (currentPage_ >= count || targetPage_ >= count)
        currentPage_ = targetPage_ = std::max(0, count - 1);
    // At rest the view sits exactly on its page, also after the viewport changed size.
    if (!dragging_ && !snapping_)
        content->anchoredPosition = {-static_cast<float>(currentPage_) * width, 0.0f};
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = content_.Get();
    // Unscaled time keeps the view moving while the game's time is slowed or stopped.
    const float dt = Time::UnscaledDeltaTime();
    if (!content || dt <= 0.0f)
        return;
    Vector2 position = ContentPosition();
    if (dragging_)
    {
        // Smoothed over about a tenth of a second: a frame of 0.02 s takes 20% of the new value. A
        // finger held still lets the velocity fade, so a release after a pause does not fling the
        // content.
        const Vector2 frameVelocity = (position - previousPosition_) / dt;
        velocity_ = glm::mix(velocity_, frameVelocity, std::min(dt * 10.0f, 1.0f));
    }
    else if (snapping_)
    {
        const float target = -static_cast<float>(targetPage_) * PageWidth();
        position.x = Approach(position.x, target, pageSnapTime, dt);
        // The approach only gets ever closer, so the last half unit is jumped to let the snap end.
        if (std::abs(position.x - target) < 0.5f)
        {
            position.x = target;
            snapping_ = false;
        }
        // Moved before Settle, so OnPageChanged listeners find the page in place.
        SetContentPosition(position);
        if (!snapping_)
            Settle(targetPage_);
    }
    else
    {
        const Vector2 offset = Offset(position);
        for (int axis = 0; axis < 2; ++axis)
        {
            // Inertia may carry the content past an edge; on the next frame the spring takes over
            // and the velocity is dropped.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f)
            {
                const float target = position[axis] + offset[axis];
                position[axis] = Approach(position[axis], target, elasticity, dt);
                if (std::abs(position[axis] - target) < 0.5f)
                    position[axis] = target;
                velocity_[axis] = 0.0f;
            }
            else if (inertia)
            {
                // The power of dt makes the loss independent of the frame rate: 1000 units per
                // second at a rate of 0.135 become 135 after a second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f)
                    velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            }
            else
                velocity_[axis] = 0.0f;
        }
        // Measured again, because inertia has moved the position since the first offset.
        if (movementType == MovementType::Clamped)
            position += Offset(position);
        SetContentPosition(position);
    }
    // Read back from the content, as a listener of OnValueChanged may have moved it again.
    previousPosition_ = ContentPosition();
}

void ScrollRect::OnDisable()
{
    dragging_ = false;
    snapping_ = false;
    velocity_ = Vector2(0.0f);
}

Vector2 ScrollRect::NormalizedPosition() const
{
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds(ContentPosition());
    Vector2 normalized{0.0f};
    // A view from 0 to 300 over content of 500 at -50 has a range of 200 and gives 0.25. Content
    // no larger than the view gives 0, and an elastic pull can leave 0..1.
    const float rangeX = bounds.width - view.width, rangeY = bounds.height - view.height;
    if (rangeX > 0.0f)
        normalized.x = (view.x - bounds.x) / rangeX;
    if (rangeY > 0.0f)
        normalized.y = (view.y - bounds.y) / rangeY;
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds(ContentPosition());
    Vector2 content = ContentPosition();
    const float rangeX = bounds.width - view.width, rangeY = bounds.height - view.height;
    // Works out where the content's lower edge should be and shifts by the difference from where
    // it is, so anchors and pivot do not matter. For 0.25 of a range of 200 the edge goes to 50
    // before the view's.
    if (rangeX > 0.0f)
        content.x += (view.x - position.x * rangeX) - bounds.x;
    if (rangeY > 0.0f)
        content.y += (view.y - position.y * rangeY) - bounds.y;
    StopMovement();
    SetContentPosition(content);
}

} // namespace Engine::UI

#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine
{
class RectTransform;
}

namespace Engine::UI
{

// A view that scrolls its content by dragging: the content (usually a child of the viewport,
// which is usually this object, under a Mask) follows the finger, keeps moving with inertia
// after release and is held inside the viewport elastically or hard. The content position is
// the content's anchored position.
//
// With snapToPages the view is a horizontal pager: every active child of the content is one
// page as wide as the viewport, laid side by side; a release settles on the nearest page, or
// on the next one in the direction of a quick swipe, and OnPageChanged tells the page index
// whenever the view settles on a different page.
//
// Drags that start on children which take drags themselves can be forwarded to OnBeginDrag,
// OnDrag and OnEndDrag. The scroll view marks the drag events it takes as used.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public ILayoutController
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic, // may be pulled past the edges, springs back
        Clamped,
    };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring most of the way back
    bool inertia = true;
    float decelerationRate = 0.135f; // the velocity left after one second
    Event<Vector2> OnValueChanged;   // the normalized position

    bool snapToPages = false;
    float pageSwipeVelocity = 1000.0f; // canvas units per second that turn a release into a swipe
    float pageSnapTime = 0.12f;        // seconds to move most of the way to the page
    Event<int> OnPageChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport: this object's rectangle unless set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    Vector2 Velocity() const { return velocity_; }
    void StopMovement();
    // 0 at the left/bottom edge, 1 at the right/top edge of the scrollable range.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    bool IsDragging() const { return dragging_; }

    int PageCount() const;
    int CurrentPage() const { return currentPage_; }
    // The page the view is moving to (the current page when it is at rest).
    int TargetPage() const { return targetPage_; }
    void GoToPage(int page, bool animate = true);
    // Makes the object the last page (its world position not kept).
    void AddPage(RectTransform& page);
    // Destroys every page (the content's children).
    void RemoveAllPages();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void SetLayout(const Rect& ownRect) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds(Vector2 position) const;
    // How far the content must move to be back inside the viewport.
    Vector2 Offset(Vector2 position) const;
    bool LocalPointer(Vector2 screenPoint, Vector2& local) const;
    float PageWidth() const;
    void Settle(int page);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    Vector2 pointerStart_{0.0f};
    Vector2 contentStart_{0.0f};
    Vector2 velocity_{0.0f};
    Vector2 previousPosition_{0.0f};
    bool snapping_ = false;
    int currentPage_ = 0;
    int targetPage_ = 0;
    int dragStartPage_ = 0;
};

} // namespace Engine::UI

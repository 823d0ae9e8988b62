#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace smudgery {

/// Moves its content by drag and wheel, along whichever axes the content is larger than the view. The view is the
/// object's own rectangle: it takes touches, and cuts its children off.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    Ref<RectTransform> content() const { return m_content; }
    // Both in the space of the view's object; the content's is empty when there is none.
    Rect ViewRect() const;
    Rect ContentRect() const;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float normalizedPosition(Axis axis) const;
    /// Clamps, and stops a glide.
    void SetNormalizedPosition(Axis axis, float position);

    bool TakesDrag() const override;
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;
    void OnWheel(float notches) override;

    /// Ends a glide, and tells whether there was one fast enough that a touch can only have meant to stop it.
    bool Catch();

private:
    int StepOrder() const override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// How much larger than the view the content is.
    Vec2 Overflow() const;
    /// Moves the content as far as its ends allow, and returns how far that was.
    Vec2 MoveContent(Vec2 offset);

    Ref<RectTransform> m_content;
    Vec2 m_velocity;
    Vec2 m_draggedThisFrame;
    bool m_dragging = false;
};

}  // namespace smudgery

#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Control.h"

namespace smudgery {

class ScrollView;

/// Shows and sets the position of a scroll view along one axis. Its handle, a child, is optional.
class Scrollbar : public Control {
public:
    static void Describe(Schema<Scrollbar>& schema);

    /// The view's normalised position.
    float value() const;
    void SetValue(float value);

private:
    int StepOrder() const override;
    void OnLateFrame() override;
    void OnPress(const Pointer& pointer) override { OnMove(pointer, true); }
    void OnMove(const Pointer& pointer, bool inside) override;

    Ref<ScrollView> m_view;
    Axis m_axis = Axis::Horizontal;
    Ref<RectTransform> m_handle;
};

}  // namespace smudgery

#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/GuiLayer.h"
#include "engine/ui/controls/PointerRouter.h"

namespace smudgery {

class TouchControl;

/// The interface's part of the frame. A frame in which nothing is touched or drawn never walks the canvases.
class UiSystem : public System {
public:
    UiSystem();

    void Add(Canvas& canvas);
    void Add(TouchControl& control);

    /// Everything on the enabled canvases, bottom first.
    std::vector<CanvasItem> Items() const;
    /// The topmost object that takes a touch there.
    Ref<SceneObject> ObjectAt(Vec2 screenPoint) const;
    /// Whether the control shows, and a tap on its middle goes to it.
    bool CanReach(const Control& control) const;

    GuiLayer gui;

private:
    int Order() const override;
    void BeginFrame() override;

    void FollowScreenSize();
    void FeedTouchDevice();
    void Paint(OverlayPainter& overlay) const;

    /// In drawing order.
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<TouchControl>> m_touchControls;
    PointerRouter m_router{*this};
    Vec2i m_screenSize;
};

}  // namespace smudgery

#pragma once

#include <map>
#include <vector>

#include "engine/ui/controls/Control.h"

namespace smudgery {

struct InputEvent;
class UiSystem;

/// Follows each finger from where it lands: presses the control there, and turns its moves into drags.
class PointerRouter {
public:
    explicit PointerRouter(UiSystem& ui) : m_ui(ui) {}

    void Route(const InputEvent& event);
    /// Lets go of the controls that were hidden while they were held.
    void CancelLostPresses();

private:
    struct Touch {
        Pointer pointer;
        Ref<Control> pressed;
        /// Each is a DragHandler.
        std::vector<Ref<Component>> dragHandlers;
        bool dragging = false;
        bool onGui = false;
    };

    void Begin(int64_t id, Vec2 position);
    void Move(Touch& touch, Vec2 position);
    void BeginDrag(Touch& touch);
    void End(Touch touch, bool lifted);
    void Scroll(Vec2 position, float notches);

    bool IsOverPressed(const Touch& touch) const;
    bool IsTapOnPressed(const Touch& touch) const;
    /// Whether another finger has hold of it.
    bool IsTaken(const Component& component) const;

    UiSystem& m_ui;
    std::map<int64_t, Touch> m_touches;
};

}  // namespace smudgery

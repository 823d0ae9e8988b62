/*
 * Runs the interface's share of a frame. BeginFrame places the canvases again after a change of
 * screen size, sends the input events to the pointer router and the text entry, and then feeds the
 * touch device; Paint, called back by the drawing overlay, draws the canvas items and the gui
 * layer over them. Hit tests and painting both work from the list that Items builds.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/TextEntry.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/touch/TouchControl.h"

namespace smudgery {
namespace {

template <class T>
void DropGone(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

void PassToTextEntry(const InputEvent& event) {
    const Ref<TextEntry> entry = TextEntry::Current();
    if (!entry) return;
    if (event.kind == InputEvent::Kind::Text) entry->Type(event.text);
    if (event.kind != InputEvent::Kind::KeyDown) return;
    if (event.key == Key::Backspace) entry->Erase();
    if (event.key == Key::Enter) entry->Confirm();
    if (event.key == Key::Escape) entry->Cancel();
}

}  // namespace

UiSystem::UiSystem() : m_screenSize(Screen::Size()) {
    Service<InputSystem>();
    // The callback holds `this`, so the system has to stay at its address for as long as the
    // overlay can be painted.
    Drawing::AddOverlay([this](OverlayPainter& overlay) { Paint(overlay); });
}

void UiSystem::Add(Canvas& canvas) {
    // Has to come before the search, because `orderOf` reads through every ref in the list.
    DropGone(m_canvases);
    const auto orderOf = [](const Ref<Canvas>& other) { return other->order(); };
    // Among equal orders the newcomer goes last: a canvas of order 1 added to 0, 1, 2 takes the
    // third place, above the other 1.
    m_canvases.insert(std::ranges::upper_bound(m_canvases, canvas.order(), {}, orderOf), canvas);
}

void UiSystem::Add(TouchControl& control) {
    DropGone(m_touchControls);
    m_touchControls.emplace_back(control);
}

std::vector<CanvasItem> UiSystem::Items() const {
    std::vector<CanvasItem> items;
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (canvas && canvas->IsActiveAndEnabled()) CanvasItem::Collect(*canvas, items);
    }
    return items;
}

Ref<SceneObject> UiSystem::ObjectAt(Vec2 screenPoint) const { return CanvasItem::TopmostAt(Items(), screenPoint); }

bool UiSystem::CanReach(const Control& control) const {
    const std::vector<CanvasItem> items = Items();
    const auto item = std::ranges::find(items, &control, &CanvasItem::control);
    // The topmost object may be a graphic below the control, so Around climbs from it to the
    // control that would get the touch.
    return item != items.end() && item->alpha > 0 &&
           Control::Around(CanvasItem::TopmostAt(items, item->ScreenRect().Center())) == &control;
}

int UiSystem::Order() const { return InputSystem::kOrder + 1; }

void UiSystem::BeginFrame() {
    FollowScreenSize();
    gui.tap.reset();
    // Before the new events, so that a finger lifted in this frame can't complete a press on a
    // control that was hidden in the meantime.
    m_router.CancelLostPresses();
    for (const InputEvent& event : Service<InputSystem>().Events()) {
        // Caught for each event, so that one failing handler doesn't lose the events after it.
        try {
            m_router.Route(event);
            PassToTextEntry(event);
        } catch (...) {
            Log::CurrentException("a control's handler");
        }
    }
    FeedTouchDevice();
    if (!Engine::IsPaused()) gui.items.clear();
}

void UiSystem::FollowScreenSize() {
    if (std::exchange(m_screenSize, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (canvas) canvas->PlaceSubtree();
    }
}

void UiSystem::FeedTouchDevice() {
    // Starts afresh each frame, so that a stick or button which no control feeds any more falls
    // back to its default instead of keeping its last state.
    InputDevice fed;
    for (const Ref<TouchControl>& control : m_touchControls) {
        if (control) control->Feed(fed);
    }
    InputDevice& device = Input::TouchDevice();
    device.leftStick = fed.leftStick;
    device.rightStick = fed.rightStick;
    device.action1.Feed(fed.action1.IsHeld());
    device.action2.Feed(fed.action2.IsHeld());
}

void UiSystem::Paint(OverlayPainter& overlay) const {
    for (const CanvasItem& item : Items()) Painter::Paint(overlay, item);
    gui.Paint(overlay);
}

}  // namespace smudgery

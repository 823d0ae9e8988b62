/*
 * Answers what can be seen and touched, from a copy of the canvas items taken at construction. A
 * view is thus good for one frame, and a new one is needed after frames have run. Questions about
 * controls go through Aim, which tries the centre of an item and says what is in the way.
 */
#include "ScreenView.h"

#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Control.h"

namespace smudgery {
namespace {

constexpr const char* kNotShown = "it is hidden, or there is none";

Rect WholeScreen() { return Rect::FromCorners({}, Screen::Size()); }

bool HasLabel(const SceneObject& object, const std::string& label) {
    return std::ranges::any_of(object.GetAllInChildren<Text>(),
                               [&](const Ref<Text>& text) { return text->text() == label; });
}

}  // namespace

ScreenView::ScreenView() : m_items(Service<UiSystem>().Items()) {}

std::vector<std::string> ScreenView::Texts() const {
    std::vector<std::string> texts;
    for (const CanvasItem& item : m_items) {
        const auto* text = item.object->Find<Text>();
        if (!text || !text->IsEnabled() || text->text().empty()) continue;
        // Both factors count: an opaque text in a canvas faded to 0 is left out, and so is a
        // transparent text in an opaque canvas.
        if (item.alpha * text->color().a > 0 && item.IsInView()) texts.push_back(text->text());
    }
    return texts;
}

std::vector<std::string> ScreenView::Controls() const {
    std::vector<std::string> names;
    for (const CanvasItem& item : m_items) {
        // Aim leaves interactable false whenever it finds an obstacle, so this one test covers
        // both.
        if (item.control && Aim(item).interactable) names.push_back(item.object->Name());
    }
    return names;
}

ScreenView::Target ScreenView::FindControl(const std::string& name) const {
    std::optional<Target> first;
    // Names are tried before labels, but a blocked name doesn't end the search: a label that can
    // be touched still wins over it. Only when all matches are blocked does the first come back,
    // with its obstacle. A disabled control with nothing in the way counts as found.
    for (const bool byLabel : {false, true}) {
        for (const CanvasItem& item : m_items) {
            if (!byLabel && item.object->Name() != name) continue;
            if (!item.control || (byLabel && !HasLabel(*item.object, name))) continue;
            const Target target = Aim(item);
            if (target.obstacle.empty()) return target;
            if (!first) first = target;
        }
    }
    return first.value_or(Target{.obstacle = kNotShown});
}

bool ScreenView::CanUse(const std::string& name) const { return FindControl(name).interactable; }

ScreenView::Target ScreenView::FindElement(const std::string& name) const {
    for (const CanvasItem& item : m_items) {
        if (item.object->Name() != name || !item.IsInView()) continue;
        const Rect view = item.clip.value_or(WholeScreen());
        const Rect own = item.ScreenRect();
        // The larger of the lower edges and the smaller of the upper ones bound the part that
        // shows. An element from 100 to 300 in a view from 0 to 200 gives 150.
        return {(glm::max(own.Min(), view.Min()) + glm::min(own.Max(), view.Max())) / 2.0f};
    }
    return {.obstacle = "it is hidden or off the screen, or there is none"};
}

ScreenView::Target ScreenView::Aim(const CanvasItem& item) const {
    const Control* control = item.control;
    // The centre alone is tried, so a control whose centre is scrolled out of its clip counts as
    // off the screen even if a corner shows.
    const Vec2 point = item.ScreenRect().Center();
    if (item.alpha <= 0) return {point, kNotShown};
    if (!WholeScreen().Contains(point) || (item.clip && !item.clip->Contains(point)))
        return {point, "it is off the screen"};
    const Ref<SceneObject> top = CanvasItem::TopmostAt(m_items, point);
    // What lies on top may be a part of the control, so the control around it is compared, not the
    // object itself.
    if (Control::Around(top) != control)
        return {point, top ? "a touch there goes to " + top->Path() : "it takes no touches"};
    return {point, "", control->interactable()};
}

}  // namespace smudgery

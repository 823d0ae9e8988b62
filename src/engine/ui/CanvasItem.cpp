/*
 * Flattens a canvas into a list of items that drawing and touch handling can share. Visit walks
 * the tree depth first, lets each component change the item through TakeIn, appends it, and gives
 * the children a copy reduced by HandedDown to what is inherited. Parents therefore come before
 * their children and are placed before them, and a search from the back of the list finds the
 * topmost item first.
 */
#include "engine/ui/CanvasItem.h"

#include <unordered_map>

#include "engine/render/Screen.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"

namespace smudgery {
namespace {

/// What a component does on a canvas.
enum class Role { None, Canvas, Rect, Group, Graphic, Control, Mask, ScrollView, Figure };

// Canvas is tested before RectTransform because it derives from it and would otherwise be taken
// for a plain rectangle.
Role FindRole(const Component* component) {
    if (dynamic_cast<const Canvas*>(component)) return Role::Canvas;
    if (dynamic_cast<const RectTransform*>(component)) return Role::Rect;
    if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
    if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
    if (dynamic_cast<const Control*>(component)) return Role::Control;
    if (dynamic_cast<const RectMask*>(component)) return Role::Mask;
    if (dynamic_cast<const ScrollView*>(component)) return Role::ScrollView;
    if (dynamic_cast<const CanvasFigure*>(component) || dynamic_cast<const Renderer*>(component)) return Role::Figure;
    return Role::None;
}

/// Asked once for each class: casts that fail would be most of the cost of walking a canvas.
Role RoleOf(const Component& component) {
    // Keyed by the dynamic type, since typeid on a polymorphic reference gives the actual class.
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) entry->second = FindRole(&component);
    return entry->second;
}

// Rectangles that don't meet give an empty one, not a negative size: for 0..10 and 20..30 the
// lower edge is 20, and the upper is raised from 10 to 20. IsInView relies on this.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

void TakeIn(CanvasItem& item, Component& component, Role role) {
    if (role == Role::Canvas || role == Role::Rect) {
        auto& rect = static_cast<RectTransform&>(component);
        rect.Place();
        item.area = rect.rect();
    }
    // Rectangles are placed even when disabled, as the children's layout needs an area; the other
    // roles count only while enabled.
    if (!component.IsEnabled()) return;
    switch (role) {
        case Role::Group:
            // Groups multiply: 0.5 inside 0.5 gives 0.25. Touchability can only be taken away, so
            // a group can't restore what one above it has switched off.
            item.alpha *= static_cast<CanvasGroup&>(component).alpha();
            item.touchable &= static_cast<CanvasGroup&>(component).touchable;
            break;
        case Role::Control:
            item.control = static_cast<Control*>(&component);
            item.sink += item.control->Sink();
            item.greyed |= !item.control->interactable();
            item.stopsTouches = true;
            break;
        case Role::Graphic: item.stopsTouches |= static_cast<Graphic&>(component).touchable; break;
        case Role::ScrollView: item.stopsTouches = item.clipsChildren = true; break;
        case Role::Mask: item.clipsChildren = true; break;
        // Only the outermost figure counts, as it already draws the renderers beneath it.
        case Role::Figure: item.isFigure = !item.isInFigure; break;
        default: break;
    }
}

CanvasItem HandedDown(const CanvasItem& parent) {
    std::optional<Rect> clip = parent.clip;
    // A clip applies from the children on, not to the clipping object itself, and nested clips can
    // only shrink it.
    if (parent.clipsChildren) clip = clip ? Intersection(*clip, parent.ScreenRect()) : parent.ScreenRect();
    return {.area = parent.area,
            .clip = clip,
            .alpha = parent.alpha,
            .sink = parent.sink,
            .touchable = parent.touchable,
            .greyed = parent.greyed,
            .isInFigure = parent.isInFigure || parent.isFigure};
}

void Visit(SceneObject& object, CanvasItem item, bool isRoot, std::vector<CanvasItem>& items) {
    item.object = &object;
    for (const auto& component : object.Components()) {
        const Role role = RoleOf(*component);
        // Returns before the item is appended, so neither the inner canvas nor its subtree enters
        // this list.
        if (role == Role::Canvas && !isRoot) return;
        TakeIn(item, *component, role);
    }
    items.push_back(item);
    const CanvasItem inherited = HandedDown(item);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Visit(object.Child(i), inherited, false, items);
    }
}

}  // namespace

void CanvasItem::Collect(Canvas& canvas, std::vector<CanvasItem>& items) { Visit(canvas.Object(), {}, true, items); }

Ref<SceneObject> CanvasItem::TopmostAt(const std::vector<CanvasItem>& items, Vec2 screenPoint) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->TakesTouchAt(screenPoint)) return item->object;
    }
    return nullptr;
}

Rect CanvasItem::ScreenRect() const { return RectTransform::ToScreen(*object, area); }

bool CanvasItem::IsInView(float margin) const {
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    // An empty clip is never in view, whatever the margin. Otherwise the margin widens the item:
    // with 50, one that ends 30 pixels left of the screen still counts, since -30 + 50 > 0.
    const Rect view = clip ? Intersection(*clip, screen) : screen;
    const Rect own = ScreenRect();
    return view.width > 0 && view.height > 0 && glm::all(glm::lessThan(own.Min() - margin, view.Max())) &&
           glm::all(glm::greaterThan(own.Max() + margin, view.Min()));
}

bool CanvasItem::TakesTouchAt(Vec2 screenPoint) const {
    if (!touchable || !stopsTouches || (clip && !clip->Contains(screenPoint))) return false;
    // The second test is made in the object's own space, so it follows a rotation that an upright
    // screen rectangle can't.
    return ScreenRect().Contains(screenPoint) &&
           area.Contains(object->InverseTransformPoint(Vec3(screenPoint, object->Position().z)));
}

}  // namespace smudgery

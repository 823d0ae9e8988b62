#include "engine/ui/CanvasItem.h"

#include "engine/render/Screen.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"

namespace smudgery {
namespace {

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// `item` arrives with what the parent hands down.
void Visit(SceneObject& object, CanvasItem item, std::vector<CanvasItem>& items) {
    item.object = &object;
    item.ownSink = 0;
    if (auto* rect = object.Find<RectTransform>()) {
        rect->Place();
        item.area = rect->rect();
    }
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        item.alpha *= group->alpha();
        item.touchable &= group->touchable;
    }
    if (const auto* control = FindEnabled<Control>(object)) {
        item.ownSink = control->Sink();
        item.sink += item.ownSink;
        item.greyed |= !control->interactable();
    }
    const bool isInFigure = item.isFigure;
    item.isFigure = !isInFigure && (object.Find<CanvasFigure>() || object.Find<Renderer>());
    items.push_back(item);
    if (object.ChildCount() == 0) return;

    item.isFigure |= isInFigure;
    if (FindEnabled<RectMask>(object) || object.Find<ScrollView>()) {
        item.clip = item.clip ? Intersection(*item.clip, item.ScreenRect()) : item.ScreenRect();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActive() && !child.Find<Canvas>()) Visit(child, item, items);
    }
}

}  // namespace

void CanvasItem::Collect(Canvas& canvas, std::vector<CanvasItem>& items) { Visit(canvas.Object(), {}, items); }

Ref<SceneObject> CanvasItem::TopmostAt(const std::vector<CanvasItem>& items, Vec2 screenPoint) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->TakesTouchAt(screenPoint)) return item->object;
    }
    return nullptr;
}

Rect CanvasItem::ScreenRect() const { return RectTransform::ToScreen(*object, area); }

bool CanvasItem::IsInView(float margin) const {
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    const Rect view = clip ? Intersection(*clip, screen) : screen;
    const Rect own = ScreenRect();
    return view.width > 0 && view.height > 0 && glm::all(glm::lessThan(own.Min() - margin, view.Max())) &&
           glm::all(glm::greaterThan(own.Max() + margin, view.Min()));
}

bool CanvasItem::TakesTouchAt(Vec2 screenPoint) const {
    if (!touchable || (clip && !clip->Contains(screenPoint)) || !ScreenRect().Contains(screenPoint)) return false;
    const auto* graphic = FindEnabled<Graphic>(*object);
    const bool takes =
        (graphic && graphic->touchable) || FindEnabled<Control>(*object) || FindEnabled<ScrollView>(*object);
    return takes && area.Contains(object->InverseTransformPoint(Vec3(screenPoint, object->Position().z)));
}

}  // namespace smudgery

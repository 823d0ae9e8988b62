/*
 * Sets the active children of an object out in rows or columns, in two passes. FormLines first
 * groups them into lines and adds up their sizes, arranging inner groups on the way; Arrange then
 * walks the lines with a cursor and moves each child to its spot. Between the two the group may
 * resize its own rectangle to the content. No layout is kept from one call to the next.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/Schema.h"
#include "engine/ui/Orientation.h"

namespace smudgery {
namespace {

const Registration<LayoutGroup> registration;

/// After the game's late steps, which may still add, hide and resize children.
constexpr int kStepOrder = 1000;

/// One row or column.
struct Line {
    std::vector<RectTransform*> members;
    // Along the line the sum of its members with the gaps between them, across it the largest
    // member.
    Vec2 size;
};

/// `along` is the axis in which the lines run.
std::vector<Line> FormLines(const SceneObject& parent, int along, int wrap, Vec2 spacing) {
    std::vector<Line> lines;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = parent.Child(i);
        // A child that is hidden or has no rectangle is passed over and leaves no gap.
        auto* member = child.IsActiveSelf() ? child.Find<RectTransform>() : nullptr;
        if (!member) continue;
        // Inner groups go first, because one that fits itself to its content may change the size
        // that is read below.
        if (auto* inner = child.Find<LayoutGroup>(); inner && inner->IsEnabled()) inner->Arrange();
        // A line gets a member as soon as it is added, so a wrap of 0 never matches and all
        // children share one line. A wrap of 3 splits seven children into 3, 3 and 1.
        if (lines.empty() || std::ssize(lines.back().members) == wrap) lines.emplace_back();
        Line& line = lines.back();
        const Vec2 size = member->size();
        line.size[along] += size[along] + (line.members.empty() ? 0 : spacing[along]);
        line.size[1 - along] = std::max(line.size[1 - along], size[1 - along]);
        line.members.push_back(member);
    }
    return lines;
}

void MoveTopLeftTo(RectTransform& member, Vec2 point) {
    SceneObject& object = member.Object();
    const Rect rect = member.rect();
    // The local position is the pivot, and `rect` is measured from there. A member of 40 x 20 with
    // a central pivot has its left at -20 and its top at 10, so the point (0, 100) puts it at (20,
    // 90).
    const Vec3 position(point - Vec2(rect.x, rect.Max().y), object.LocalPosition().z);
    if (position == object.LocalPosition()) return;
    object.SetLocalPosition(position);
    // Place notices the move and takes the new spot over as the rectangle's own position.
    member.Place();
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("direction", &LayoutGroup::m_direction).Field("wrap", &LayoutGroup::m_wrap);
    schema.Field("spacing", &LayoutGroup::m_spacing).Field("padding", &LayoutGroup::m_padding);
    schema.Field("align", &LayoutGroup::m_align).Field("fit", &LayoutGroup::m_fit);
    schema.Field("upright", &LayoutGroup::m_upright);
}

void LayoutGroup::Upright::Describe(Schema<Upright>& schema) {
    schema.Field("direction", &Upright::direction).Field("wrap", &Upright::wrap);
    schema.Field("spacing", &Upright::spacing).Field("align", &Upright::align);
}

int LayoutGroup::StepOrder() const { return kStepOrder; }

void LayoutGroup::Arrange() {
    const int along = Oriented(m_direction, m_upright.direction) == Direction::row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 spacing = Oriented(m_spacing, m_upright.spacing);
    const std::vector<Line> lines = FormLines(Object(), along, Oriented(m_wrap, m_upright.wrap), spacing);

    Vec2 content;
    for (const Line& line : lines) {
        content[along] = std::max(content[along], line.size[along]);
        content[across] += line.size[across] + (&line == &lines.front() ? 0 : spacing[across]);
    }
    // Has to come before the group's rectangle is read below, since it may change it.
    if (m_fit) FitTo(content + m_padding.Low() + m_padding.High());

    // Offsets count right and down from the upper left, as one reads.
    const Vec2 align = Oriented(m_align, m_upright.align).min;
    // Anchors count y upward and offsets downward, so y is turned round: `top-left` (0, 1) gives
    // (0, 0), with all the slack at the right and bottom.
    const Vec2 slackShare(align.x, 1 - align.y);
    const Rect own = RectTransform::RectOf(Object());
    const Rect inner = Rect::FromCorners(own.Min() + m_padding.Low(), own.Max() - m_padding.High());
    // With 200 of room, 120 of content and a share of 0.5 this starts at 40. Content that is too
    // large makes it negative, and if centred sticks out evenly on both sides.
    Vec2 cursor = (inner.Size() - content) * slackShare;
    for (const Line& line : lines) {
        // Each line is aligned by its own length, so a short last row is centred by itself.
        cursor[along] = (inner.Size()[along] - line.size[along]) * slackShare[along];
        for (RectTransform* member : line.members) {
            const Vec2 size = member->size();
            Vec2 offset = cursor;
            offset[across] += (line.size[across] - size[across]) * slackShare[across];
            MoveTopLeftTo(*member, {inner.x + offset.x, inner.Max().y - offset.y});
            cursor[along] += size[along] + spacing[along];
        }
        cursor[across] += line.size[across] + spacing[across];
    }
}

void LayoutGroup::FitTo(Vec2 size) {
    auto* own = Object().Find<RectTransform>();
    if (!own) return;
    const Anchors anchors = own->anchors();
    // A stretched axis gets back the size it has, because there the parent and the insets decide.
    own->SetSize({anchors.Stretches(0) ? own->width() : size.x, anchors.Stretches(1) ? own->height() : size.y});
}

}  // namespace smudgery

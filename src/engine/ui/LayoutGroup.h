#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace smudgery {

/// Lines up the rectangles of its active children, at their own sizes and in child order, at the end of every frame.
class LayoutGroup : public Component {
public:
    enum class Direction { row, column };

    static void Describe(Schema<LayoutGroup>& schema);

    /// Does it now, for code that needs the positions in the frame in which it added children.
    void Arrange();

private:
    struct Upright {
        static void Describe(Schema<Upright>& schema);

        std::optional<Direction> direction;
        std::optional<int> wrap;
        std::optional<Vec2> spacing;
        std::optional<Anchors> align;
    };

    int StepOrder() const override;
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
    void FitTo(Vec2 size);

    Direction m_direction = Direction::row;
    /// Children to a row or column, which makes a grid; 0 for no limit.
    int m_wrap = 0;
    Vec2 m_spacing;
    Insets m_padding;
    Anchors m_align;
    /// Whether the group's own rectangle takes the size of its content, along the axes where it isn't stretched.
    bool m_fit = false;
    Upright m_upright;
};

}  // namespace smudgery

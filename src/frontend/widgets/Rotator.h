#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// Turns its object at a steady rate.
class Rotator : public Component {
public:
    enum class Space { Self, World };
    enum class Axis { X, Y, Z };

    static void Describe(Schema<Rotator>& schema);

    Space m_space = Space::Self;
    Axis m_axis = Axis::Y;
    /// Degrees a second.
    float speed = 0;

private:
    void OnFrame() override;
};

}  // namespace smudgery

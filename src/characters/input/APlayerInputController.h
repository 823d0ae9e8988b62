#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// What drives a character. A human, a bot or the sheep writes these fields, and the character reads them once a
/// frame. Directions are in world space.
class APlayerInputController : public Component {
public:
    /// Called by the character in every frame in which it acted on the input.
    virtual void SomeInputDone() {}

    Vec3 MoveDirection() const { return {m_moveDirectionX, 0, m_moveDirectionZ}; }
    Vec3 AimDirection() const { return {m_aimDirectionX, 0, m_aimDirectionZ}; }

    /// Only the direction counts, not its length.
    float m_moveDirectionX = 0;
    float m_moveDirectionZ = 0;
    bool m_moveDirectionPressed = false;
    /// Its length, up to 1, sets how far a throw goes. Letting go of an aim uses the item.
    float m_aimDirectionX = 0;
    float m_aimDirectionZ = 0;
    bool m_aimPressed = false;
    // Set for one frame: use the item, use the skill.
    bool m_aimTapEvent = false;
    bool m_useSkill = false;
    /// A bot's own note that it used an item in this frame.
    bool m_useItem = false;
};

}  // namespace smudgery

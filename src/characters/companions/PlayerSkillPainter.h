#pragma once

#include "characters/Player.h"

namespace smudgery {

class Colorize;

/// A tree's paint bot. It bursts when it dies, and waits for its tree to send it out again.
class PlayerSkillPainter : public Player {
public:
    static void Describe(Schema<PlayerSkillPainter>& schema);

    void SetTeam(int team);
    void SetColors();
    void OnDeath() override;

private:
    void OnFirstFrame() override;

    Ref<SceneObject> m_corpse;
    Ref<Colorize> m_colorize;
};

}  // namespace smudgery

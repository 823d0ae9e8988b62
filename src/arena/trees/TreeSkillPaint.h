#pragma once

#include <deque>

#include "arena/trees/TreeSkill.h"
#include "characters/PlayerStats.h"

namespace smudgery {

class PlayerSkillPainter;

/// Sends out paint bots: a new one every cool-down, while the oldest retires every duration. It never cools down.
class TreeSkillPaint : public TreeSkill {
public:
    static void Describe(Schema<TreeSkillPaint>& schema);

    void AnimationExecute() override;
    void Finish() override;
    void Remove() override;

    void BotTimeUp(int index);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    PlayerSkillPainter& TakeBot();

    Ref<SceneObject> m_botPrefab;
    PlayerStats m_stats;
    /// Where the bots appear.
    Ref<SceneObject> m_paintPivot;

    /// Oldest first.
    std::deque<Ref<PlayerSkillPainter>> m_activatedBots;
    std::deque<Ref<PlayerSkillPainter>> m_deactivatedBots;
    float m_cooldownTimer = 0;
};

}  // namespace smudgery

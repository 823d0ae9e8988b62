/*
 * Switches the owner's existing decoys on when the skill starts and off when it ends; it creates
 * and destroys none, and an empty list is fine.
 */
#include "characters/skills/SkillAIClones.h"

#include "characters/Player.h"
#include "characters/companions/PlayerClone.h"
#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<SkillAIClones> registration;

void SkillAIClones::Describe(Schema<SkillAIClones>& schema) { schema.Base<Skill>(); }

void SkillAIClones::ShowClones(bool show) {
    for (const Ref<PlayerClone>& clone : m_player->m_skillClones) clone->Object().SetActive(show);
}

}  // namespace smudgery

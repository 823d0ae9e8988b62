/*
 * Keeps paint bots coming and going on two timers that run side by side. Execute queues the clip
 * whose event brings out a bot, and Finish retires the oldest. Retired bots wait in a second
 * queue, from which TakeBot reuses them before it creates another.
 */
#include "arena/trees/TreeSkillPaint.h"

#include "arena/trees/Tree.h"
#include "characters/companions/PlayerSkillPainter.h"
#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<TreeSkillPaint> registration;

void TreeSkillPaint::Describe(Schema<TreeSkillPaint>& schema) {
    schema.Base<TreeSkill>()
        .Field("m_botPrefab", &TreeSkillPaint::m_botPrefab)
        .Field("m_stats", &TreeSkillPaint::m_stats)
        .Field("m_paintPivot", &TreeSkillPaint::m_paintPivot);
}

void TreeSkillPaint::OnFirstFrame() {
    TreeSkill::OnFirstFrame();
    m_cooldownTimer = m_cooldown;
}

// Replaces the base's cycle, so the state stays ACTIVATED until Disable. With a duration of 1 and
// a cool-down of 2, Finish runs each second and Execute every other; a Finish that finds no bot
// out does nothing.
void TreeSkillPaint::OnFrame() {
    if (!isRunning()) return;
    m_timer -= Time::Delta();
    if (m_timer <= 0) {
        Finish();
        m_timer = m_duration;
    }
    m_cooldownTimer -= Time::Delta();
    if (m_cooldownTimer <= 0) {
        Execute();
        m_cooldownTimer = m_cooldown;
    }
}

void TreeSkillPaint::AnimationExecute() {
    PlayerSkillPainter& bot = TakeBot();
    bot.Object().SetActive(true);
    bot.SetStats(m_stats);
    bot.SetTeam(m_tree->TeamId());
    m_activatedBots.emplace_back(bot);
    if (!GameManager::instance->isMatchOver()) Audio::Play("respawn", m_paintPivot->Position());
}

void TreeSkillPaint::Finish() {
    if (!m_activatedBots.empty()) BotTimeUp(0);
}

// The base would call Finish, which retires a single bot; a fall has to retire them all.
void TreeSkillPaint::Remove() {
    while (!m_activatedBots.empty()) BotTimeUp(0);
}

void TreeSkillPaint::BotTimeUp(int index) {
    // A copy, because the erase below destroys the queue's own entry.
    const Ref<PlayerSkillPainter> bot = m_activatedBots.at(index);
    m_activatedBots.erase(m_activatedBots.begin() + index);
    m_deactivatedBots.push_back(bot);
    // One that fell off the level has died already.
    if (bot->Object().IsActiveSelf()) bot->OnDeath();
    // TakeBot doesn't place a reused bot, so it has to be back at the pivot already.
    bot->Object().SetPosition(m_paintPivot->Position());
}

PlayerSkillPainter& TreeSkillPaint::TakeBot() {
    if (m_deactivatedBots.empty()) {
        return *m_botPrefab->Instantiate(m_paintPivot->Position(), {}, Object()).Get<PlayerSkillPainter>();
    }
    PlayerSkillPainter& bot = *m_deactivatedBots.front();
    m_deactivatedBots.pop_front();
    return bot;
}

}  // namespace smudgery

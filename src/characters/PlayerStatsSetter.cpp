/*
 * Hands statistics to the Player on the same object at its start: one component passes on its own
 * authored values in the first frame, the other looks up an archetype by name in the GameManager a
 * frame later.
 */
#include "characters/PlayerStatsSetter.h"

#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<PlayerStatsSetter, PlayerArchetipeSetter> registration;

void PlayerStatsSetter::Describe(Schema<PlayerStatsSetter>& schema) {
    schema.Field("m_stats", &PlayerStatsSetter::m_stats);
}

void PlayerStatsSetter::OnFirstFrame() {
    if (const Ref<Player> player = Get<Player>()) player->SetStats(m_stats);
}

void PlayerArchetipeSetter::Describe(Schema<PlayerArchetipeSetter>& schema) {
    schema.Field("m_archtipe", &PlayerArchetipeSetter::m_archtipe);
}

Routine PlayerArchetipeSetter::ApplyNextFrame() {
    co_await NextFrame{};
    const Ref<Player> player = Get<Player>();
    const PlayerStatsCasual* stats = GameManager::instance->GetPlayerStats(m_archtipe);
    // A null from the lookup leaves the character's statistics untouched.
    if (player && stats) player->SetArchetype(*stats);
}

}  // namespace smudgery

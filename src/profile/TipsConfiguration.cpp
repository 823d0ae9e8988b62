/*
 * Picks a loading-screen tip for a game mode and notes in the player's profile which one it was,
 * so that the next call can avoid it.
 */
#include "profile/TipsConfiguration.h"

#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "profile/ProfileManager.h"

namespace smudgery {

static const Registration<TipsConfiguration> registration;

void TipsConfiguration::TipsByGameMode::Describe(Schema<TipsByGameMode>& schema) {
    schema.Field("m_gameMode", &TipsByGameMode::m_gameMode).Field("m_tips", &TipsByGameMode::m_tips);
}

void TipsConfiguration::Describe(Schema<TipsConfiguration>& schema) {
    schema.Field("m_tipsByGameMode", &TipsConfiguration::m_tipsByGameMode);
}

std::string TipsConfiguration::GetTip(GameMode gameMode) const {
    auto& lastTips = ProfileManager::Profile().m_lastTipByGameMode;
    const auto entry = std::ranges::find(m_tipsByGameMode, gameMode, &TipsByGameMode::m_gameMode);
    if (entry == m_tipsByGameMode.end() || entry->m_tips.empty()) {
        // No index equals -1, so once this mode has tips, the next draw excludes none of them.
        lastTips[gameMode] = -1;
        return {};
    }
    const int count = static_cast<int>(entry->m_tips.size());
    // Reading with [] alone would insert 0 for a new mode and wrongly rule out its first tip.
    const int last = lastTips.contains(gameMode) ? lastTips[gameMode] : -1;
    int index = 0;
    // With three tips and last at 1, a draw of 1 is repeated and 0 or 2 is kept. A single tip must
    // be allowed to repeat, or the loop would never end.
    do {
        index = Random::Range(0, count);
    } while (index == last && count > 1);
    lastTips[gameMode] = index;
    return entry->m_tips[index];
}

}  // namespace smudgery

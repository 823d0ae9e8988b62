/*
 * Derives a match's figures by comparing what each frame shows with what was remembered from the
 * frame before. Playthrough::RunFrames calls Watch once after an engine frame, and Watch passes on
 * to the trees and to one Character per participant. Counting changes this way works only when no
 * frame is skipped. Report joins these totals with the game's own counters, while Hash keeps no
 * state and reads the live match.
 */
#include "MatchWatcher.h"

#include <fmt/core.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include "Report.h"
#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "characters/skills/SkillAxe.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "match/GameManager.h"
#include "match/modes/TicTacToeController.h"

namespace smudgery {
namespace {

constexpr float kSpotRadius = 1;
/// A character that dies below this height has fallen.
constexpr float kFallenHeight = -1;

/// While the match runs, its own scores are only as fresh as its mode needs them.
std::vector<int> Scores(const GameManager& match) {
    // The stored scores are taken once the match is over. Until then the tiles are counted by
    // owner, and negative owners are left out: with two teams, owners 0, 1, -1, 0 give 2 and 1.
    if (match.isMatchOver()) return {match.m_scores.begin(), match.m_scores.end()};
    std::vector<int> scores(match.m_scores.size());
    for (const int team : GrassManager::instance->grassTeamId()) {
        if (team >= 0) ++scores.at(team);
    }
    return scores;
}

}  // namespace

void MatchWatcher::Watch() {
    // Another match than last frame's clears every figure and remembered state, so that nothing
    // carries over from one match to the next.
    if (m_match.Id() != GameManager::instance.Id()) {
        *this = {};
        m_match = GameManager::instance;
    }
    if (!m_match) return;
    if (m_match->IsPlaying()) m_secondsPlayed += Time::Delta();
    WatchTrees();
    for (const Ref<Player>& player : m_match->Participants()) m_characters[player.Id()].Watch(*player);
}

void MatchWatcher::WatchTrees() {
    const std::vector<TreeArea>& areas = GrassManager::instance->m_treeAreas;
    // New slots start without an owner and known ones keep last frame's, so a tree that has a team
    // when it is first seen counts as grown.
    m_treeOwners.resize(areas.size(), kNoTeam);
    for (size_t i = 0; i < areas.size(); ++i) {
        const int owner = areas[i].m_tree->TeamId();
        // Stores the new owner and hands back the old one. A tree that goes from team 0 to team 1
        // in one frame counts as both felled and grown; from team 0 to kNoTeam it is only felled.
        const int previous = std::exchange(m_treeOwners[i], owner);
        m_treesGrown += owner != previous && owner != kNoTeam;
        m_treesFelled += owner != previous && previous != kNoTeam;
    }
}

void MatchWatcher::Character::Watch(const Player& player) {
    const bool isAlive = player.Object().IsActive();
    // The exchange stands first so that it runs in every frame, whatever the other conditions say.
    // The fall counts once, in the frame where the character turns inactive: at a height of -1.5
    // it does, at 0 it doesn't.
    falls += std::exchange(wasAlive, isAlive) && !isAlive && player.GetPosition().y < kFallenHeight;
    const Ref<SkillAxe> axe = player.item().As<SkillAxe>();
    const bool isAxeReady = axe && axe->IsAvailable();
    // A swing shows as the axe going from available to unavailable. Losing the axe also ends its
    // readiness, so an axe must still be held for it to count.
    axeSwings += std::exchange(wasAxeReady, isAxeReady) && axe && !isAxeReady;
    // Has to follow the exchange of wasAlive, which by now tells of this frame.
    WatchStandstill(player);
}

void MatchWatcher::Character::WatchStandstill(const Player& player) {
    const bool couldMove = wasAlive && !player.IsStunned() && GameManager::instance->IsPlaying();
    // The spot stays where the stand began and doesn't follow small steps, so a slow walk also
    // ends it once it leads more than kSpotRadius away. Being stunned, dead or outside play
    // restarts the count as well, but the longest stand is kept.
    if (couldMove && Distance(player.GetPosition(), spot) <= kSpotRadius) {
        secondsOnSpot += Time::Delta();
        longestStandstill = std::max(longestStandstill, secondsOnSpot);
    } else {
        spot = player.GetPosition();
        secondsOnSpot = 0;
    }
}

std::string MatchWatcher::Hash() {
    uLong hash = 0;
    const auto add = [&](const void* bytes, size_t count) {
        // Each call continues from the value so far, which makes this one checksum over all the
        // bytes in order. The same positions in another order of participants give another hash.
        hash = crc32_z(hash, static_cast<const Bytef*>(bytes), count);
    };
    if (GameManager::instance) {
        const GrassManager& grid = *GrassManager::instance;
        add(grid.grassTeamId().data(), grid.grassTeamId().size_bytes());
        add(grid.grassGrowth().data(), grid.grassGrowth().size_bytes());
        for (const Ref<Player>& player : GameManager::instance->Participants()) {
            const Vec3 position = player->GetPosition();
            // The raw floats go in, so a difference too small for the rounded positions in Report
            // still shows here.
            add(&position, sizeof position);
        }
    }
    return fmt::format("{:08x}", hash);
}

nlohmann::ordered_json MatchWatcher::Report() const {
    const GameManager& match = *GameManager::instance;
    nlohmann::ordered_json report{
        {"mode", EnumName(match.m_gamemode)},
        {"state", EnumName(match.m_state)},
        {"result", nullptr},
        {"played", Rounded(m_secondsPlayed)},
        {"scores", Scores(match)},
        {"ownable", RoundToInt(match.m_maxPossibleScore)},
        {"treesGrown", m_treesGrown},
        {"treesFelled", m_treesFelled},
        {"bucketsThrown", match.m_numSkillBuckets},
    };
    // Stays null until the match is over, so that readers find the key in either case. The line
    // below adds its key only when there is such a controller.
    if (match.isMatchOver()) report["result"] = EnumName(match.gameResult());
    if (const Ref<TicTacToeController> board = match.ticTacToeController()) report["line"] = board->CheckWinner();

    for (const Ref<Player>& player : match.Participants()) {
        // A participant that Watch hasn't seen yet is reported with zeros. A const method can't
        // use operator[], which would add the entry.
        const Character seen = m_characters.contains(player.Id()) ? m_characters.at(player.Id()) : Character{};
        const Vec3 position = player->GetPosition();
        report["characters"].push_back({
            {"team", player->m_teamId},
            {"archetype", player->Stats() ? player->Stats()->name : ""},
            {"position", {Rounded(position.x), Rounded(position.y), Rounded(position.z)}},
            {"skillsUsed", player->numUsedSkills()},
            {"itemsCollected", player->numItemsCollected()},
            {"itemsUsed", player->numItemsUsed() + seen.axeSwings},
            {"bucketsCarried", player->numBucketsEquipped()},
            {"falls", seen.falls},
            {"longestStandstill", Rounded(seen.longestStandstill)},
        });
    }
    return report;
}

}  // namespace smudgery

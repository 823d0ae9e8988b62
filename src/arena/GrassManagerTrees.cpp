// GrassManager: conquering, hitting and freeing tree areas.

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "engine/math/Random.h"
#include "match/EntityManager.h"
#include "match/modes/BattleRoyaleController.h"

namespace smudgery {

// Goes through all free areas, not just the one around the last painted tile. The player is merely
// passed on to the event.
void GrassManager::CheckTreeAreas(int playerId) {
    for (int index = 0; index < std::ssize(m_completedAreas); ++index) {
        if (m_completedAreas[index] != kNoTeam) continue;
        const int team = SoleTeamOn(m_treeAreas[index]);
        if (team == kNoTeam) continue;

        // The owner is recorded before CreateTree broadcasts, so painting done in answer to that
        // event finds the area taken and doesn't create its tree twice.
        m_completedAreas[index] = team;
        for (const Vec2i& tile : m_treeAreas[index].m_list) {
            // Locking makes IsGrassTile false, so PlantPatch can't repaint the ground until
            // CleanTree unlocks it.
            m_validTiles.Set(tile.y, tile.x, TILE_STATE::LOCKED_TREE_AREA);
            m_grassGrowth[IndexOf(tile)] = 1;
        }
        CreateTree(index, team, playerId);
    }
}

// Takes the first tile's team and requires the rest to match: 1, 1, 1, 0 gives kNoTeam. An area
// without tiles has no holder and is therefore not conquered.
int GrassManager::SoleTeamOn(const TreeArea& area) const {
    const int team = area.m_list.empty() ? kNoTeam : GetTeamIdOnPatch(area.m_list.front());
    const auto isHeld = [&](const Vec2i& tile) { return GetTeamIdOnPatch(tile) == team; };
    return team != kNoTeam && std::ranges::all_of(area.m_list, isHeld) ? team : kNoTeam;
}

void GrassManager::CreateTree(int treeIndex, int teamId, int playerId) {
    Tree& tree = *m_treeAreas.at(treeIndex).m_tree;
    tree.SetTeam(teamId);
    const bool isFixed = tree.m_fixedSkillType != TREE_SKILL_TYPE::NONE;
    // The tree's last kind is read before Grow is given the new one, so a regrown tree draws
    // something different. A fixed kind skips the draw and its caps.
    const TREE_SKILL_TYPE type = isFixed ? tree.m_fixedSkillType : GetTreeSkillType(tree.m_skillType);
    tree.Grow(type);
    // Fixed kinds are counted as well, so they use up places under the cap for drawn ones. A kind
    // not seen before starts from 0.
    ++m_treesBySkillType[type];

    // One event object is reused for all tree broadcasts, so its fields hold just until the next
    // one is filled in.
    m_treeEvent.m_tree = tree;
    m_treeEvent.m_treeIndex = treeIndex;
    m_treeEvent.m_teamId = teamId;
    m_treeEvent.m_playerId = playerId;
    Bus::Broadcast(BroadcastEventType::TREE_CONQUERED, m_treeEvent);
}

TREE_SKILL_TYPE GrassManager::GetTreeSkillType(TREE_SKILL_TYPE previous) const {
    std::vector<TreeSkillProbability> candidates;
    float sum = 0;
    for (size_t i = 0; i < m_treeSkillProbabilities.size(); ++i) {
        const TreeSkillProbability& entry = m_treeSkillProbabilities[i];
        const auto standing = m_treesBySkillType.find(entry.m_skill);
        const bool capped =
            standing != m_treesBySkillType.end() && standing->second >= m_maximumSkillTree.at(i).m_count;
        // With a cap of 2 and two such trees standing, the kind drops out. Its probability stays
        // out of the sum, so the others share the whole range and need not add up to 1.
        if (entry.m_skill == previous || capped) continue;
        candidates.push_back(entry);
        sum += entry.m_probability;
    }

    // With candidates of 0.3 and 0.2 the sum is 0.5. A draw of 0.35 passes over the first, as 0.3
    // is not above it, and takes the second at 0.5.
    const float drawn = Random::Range(0.0f, sum);
    float total = 0;
    for (const TreeSkillProbability& candidate : candidates) {
        total += candidate.m_probability;
        // The strict comparison keeps a candidate with probability 0 from being chosen, even on a
        // draw of 0.
        if (total > drawn) return candidate.m_skill;
    }
    return TREE_SKILL_TYPE::PAINT;
}

Ref<SceneObject> GrassManager::GetTreeSkillPrefab(TREE_SKILL_TYPE type) const {
    const auto entry = std::ranges::find(m_treeSkillPrefabs, type, &TreeSkillPrefab::m_skill);
    return entry == m_treeSkillPrefabs.end() ? nullptr : entry->m_prefab;
}

void GrassManager::HitTree(int treeIndex, int playerId) {
    if (GetTreeTeamId(treeIndex) == kNoTeam) return;
    Tree& tree = *m_treeAreas[treeIndex].m_tree;
    tree.Hit();
    // Read after Hit, so this blow is included. While hits remain, the event names the tree's
    // owner, not the player who struck.
    if (tree.remainingHits() > 0) {
        m_treeEvent.m_tree = tree;
        m_treeEvent.m_teamId = GetTreeTeamId(treeIndex);
        Bus::Broadcast(BroadcastEventType::TREE_HIT, m_treeEvent);
        return;
    }
    CleanTree(treeIndex, true);
    // The credit goes to whoever struck the last blow. If no such player is found, the tree still
    // falls.
    if (const Ref<Player> player = EntityManager::instance->GetPlayerById(playerId)) player->RegisterTreeDestroyed();
}

void GrassManager::CleanTree(int treeIndex, bool sendEvent) {
    // Kept aside because the area's owner is reset before the event that reports it.
    const int owner = GetTreeTeamId(treeIndex);
    if (owner == kNoTeam) return;
    const TreeArea& area = m_treeAreas[treeIndex];
    // Forced, because the tiles are locked and an ordinary removal would skip them.
    for (const Vec2i& tile : area.m_list) RemovePatch(tile, kNoTeam, true);
    area.m_tree->Die();
    // The area is free before the broadcast, so listeners that ask about it already see it without
    // an owner.
    m_completedAreas[treeIndex] = kNoTeam;
    --m_treesBySkillType[area.m_tree->m_skillType];

    if (!sendEvent) return;
    m_treeEvent.m_tree = area.m_tree;
    m_treeEvent.m_teamId = owner;
    Bus::Broadcast(BroadcastEventType::TREE_CUT, m_treeEvent);
}

void GrassManager::CheatGenerateAllTrees() {
    for (int index = 0; index < std::ssize(m_completedAreas); ++index) {
        if (m_completedAreas[index] != kNoTeam) continue;
        // Drawn once per area, as mixed paint would conquer nothing. The trees come from
        // PlantPatch itself, whose area check fires when the last tile is painted.
        const int team = Random::Range(0, 2);
        for (const Vec2i& tile : m_treeAreas[index].m_list) PlantPatch(tile, team, 0);
    }
}

void GrassManager::EnableTreeShieldsInRange(bool enable, int teamId, const Vec3& position, float range) {
    for (int index = 0; index < std::ssize(m_completedAreas); ++index) {
        Tree& tree = *m_treeAreas[index].m_tree;
        if (m_completedAreas[index] == kNoTeam || tree.TeamId() != teamId) continue;
        const float sqrDistance = SqrLength(tree.Object().Position() - position);
        // A tree exactly at the position is left out, so one that passes its own position doesn't
        // switch its own shield. A range of 5 takes in squared distances up to 25.
        if (sqrDistance > 0 && sqrDistance <= range * range) tree.SetShieldEnable(enable);
    }
}

void GrassManager::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    if (const auto* elimination = info.As<PlayerEliminatedEvent>()) {
        const int team = elimination->m_player->TeamId();
        m_teamsOut.push_back(team);
        // The automaton's job has its own flags for teams 0 and 1. They are refreshed after the
        // team is added above, or they would miss this elimination.
        m_cellJob.m_teamsOut[0] = IsTeamOut(0);
        m_cellJob.m_teamsOut[1] = IsTeamOut(1);
    }
    if (const std::optional<int> team = BattleRoyaleController::TeamToWipe(info)) WipeTeam(*team);
}

void GrassManager::WipeTeam(int teamId) {
    // Trees go first: CleanTree unlocks their tiles and frees the areas, which the loop below
    // doesn't do. No TREE_CUT is sent for them.
    for (int index = 0; index < std::ssize(m_completedAreas); ++index) {
        if (m_completedAreas[index] == teamId) CleanTree(index, false);
    }
    // What remains is the team's paint outside its conquered areas.
    for (size_t index = 0; index < m_grassTeamId.size(); ++index) {
        if (m_grassTeamId[index] != teamId) continue;
        m_grassTeamId[index] = kNoTeam;
        m_grassGrowth[index] = 0;
    }
}

}  // namespace smudgery

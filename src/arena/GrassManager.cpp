/*
 * Runs the paint grid: it sets up the tile arrays, steps the cellular automaton during play and
 * eases the displayed paint in every frame. The tiles lie in flat arrays that share one index, and
 * the two jobs hold views of them, so the arrays must be filled before the jobs are set up and
 * mustn't be resized afterwards. An automaton step goes from the live arrays to the working ones
 * and back, and the display then follows the live ones. The m_useJobSystem switch chooses between
 * slices and a single run, and also changes some of the rules.
 */
#include "arena/GrassManager.h"

#include "app/Bus.h"
#include "arena/trees/Tree.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/jobs/ParallelFor.h"
#include "match/GameManager.h"

namespace smudgery {
namespace {

const Registration<GrassManager> registration;

/// Fewer tiles than this are done sooner than other cores wake up.
constexpr int kTilesPerSlice = 4096;

template <class Job>
void Run(const Job& job, size_t tiles, bool inParallel) {
    const int count = static_cast<int>(tiles);
    // Without parallel running, one slice covers all the tiles.
    ParallelFor(count, inParallel ? kTilesPerSlice : count, [&](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace

void TreeArea::Describe(Schema<TreeArea>& schema) {
    schema.Field("m_list", &TreeArea::m_list).Field("m_tree", &TreeArea::m_tree);
}

void TreeSkillPrefab::Describe(Schema<TreeSkillPrefab>& schema) {
    schema.Field("m_skill", &TreeSkillPrefab::m_skill).Field("m_prefab", &TreeSkillPrefab::m_prefab);
}

void TreeSkillProbability::Describe(Schema<TreeSkillProbability>& schema) {
    schema.Field("m_skill", &TreeSkillProbability::m_skill)
        .Field("m_probability", &TreeSkillProbability::m_probability);
}

void TreeSkillCount::Describe(Schema<TreeSkillCount>& schema) {
    schema.Field("m_skill", &TreeSkillCount::m_skill).Field("m_count", &TreeSkillCount::m_count);
}

void GrassManager::Describe(Schema<GrassManager>& schema) {
    schema.Field("m_mapSizeX", &GrassManager::m_mapSizeX)
        .Field("m_mapSizeY", &GrassManager::m_mapSizeY)
        .Field("m_mapStartX", &GrassManager::m_mapStartX)
        .Field("m_mapStartY", &GrassManager::m_mapStartY)
        .Field("m_tileSize", &GrassManager::m_tileSize)
        .Field("m_treeAreas", &GrassManager::m_treeAreas)
        .Field("m_tileCharging", &GrassManager::m_tileCharging)
        .Field("m_tileChargingFeedback", &GrassManager::m_tileChargingFeedback)
        .Field("m_tileChargingFeedbackObject", &GrassManager::m_tileChargingFeedbackObject)
        .Field("m_teamGrassColor", &GrassManager::m_teamGrassColor)
        .Field("m_mudSpeedDecrease", &GrassManager::m_mudSpeedDecrease)
        .Field("m_mudSkillAvailability", &GrassManager::m_mudSkillAvailability)
        .Field("m_ownGrassModifier", &GrassManager::m_ownGrassModifier)
        .Field("m_enemyGrassModifier", &GrassManager::m_enemyGrassModifier)
        .Field("m_useJobSystem", &GrassManager::m_useJobSystem)
        .Field("m_birthCount", &GrassManager::m_birthCount)
        .Field("m_changeTeams", &GrassManager::m_changeTeams)
        .Field("m_automataGrowthSpeed", &GrassManager::m_automataGrowthSpeed)
        .Field("m_cellularDeltaTrigger", &GrassManager::m_cellularDeltaTrigger)
        .Field("m_growthAppearSpeed", &GrassManager::m_growthAppearSpeed)
        .Field("m_growthDissapearSpeed", &GrassManager::m_growthDissapearSpeed)
        .Field("m_treeSkillPrefabs", &GrassManager::m_treeSkillPrefabs)
        .Field("m_treeSkillProbabilities", &GrassManager::m_treeSkillProbabilities)
        .Field("m_maximumSkillTree", &GrassManager::m_maximumSkillTree);
}

// Takes the distance from the map's start in tiles and drops the fraction: with a start of -10 and
// tiles one unit wide, 2.5 lies 12.5 tiles in and so in tile 12. The world's z becomes the tile's
// y. The result can lie outside the grid, so it needs ClampTilePos or a check of its own before it
// is used as an index.
Vec2i GrassManager::WorldToArrayPos(const Vec3& position) const {
    // Far enough outside any grid, and near enough that adding a brush's reach can't overflow.
    constexpr float kFar = 1e6f;
    const auto toTile = [&](float world, int start) {
        return TruncateToInt(Clamp((world - static_cast<float>(start)) / m_tileSize, -kFar, kFar));
    };
    return {toTile(position.x, m_mapStartX), toTile(position.z, m_mapStartY)};
}

Vec3 GrassManager::ArrayPosToWorld(Vec2i tile) const {
    // The half leads to the middle of the tile: tile 12 from a start of -10 with tiles of one unit
    // gives 2.5. The height is always 0.
    const Vec2 center = Vec2(m_mapStartX, m_mapStartY) + (Vec2(tile) + 0.5f) * m_tileSize;
    return {center.x, 0, center.y};
}

Vec2i GrassManager::ClampTilePos(Vec2i tile) const {
    return {Clamp(tile.x, 0, m_mapSizeX - 1), Clamp(tile.y, 0, m_mapSizeY - 1)};
}

// Set at creation, ahead of the first-frame set-up, so the grid can be found before its arrays are
// filled.
void GrassManager::OnCreate() { instance = this; }

void GrassManager::OnFirstFrame() {
    // At least one tile each way, so that ClampTilePos has a range that isn't empty.
    m_mapSizeX = std::max(m_mapSizeX, 1);
    m_mapSizeY = std::max(m_mapSizeY, 1);
    m_validTiles.Resize(m_mapSizeY, m_mapSizeX, TILE_STATE::GRASS);
    AllocateTiles();
    // Must follow AllocateTiles, since the jobs take views of the arrays as they stand then.
    SetUpJobs();
    m_completedAreas.assign(m_treeAreas.size(), kNoTeam);
    // The highest score is one for each tile that can hold paint, so it can be counted only once
    // the flags are filled.
    GameManager::instance->m_maxPossibleScore = static_cast<float>(std::ranges::count(m_validTileTest, true));
    Bus::Listen(*this, {BroadcastEventType::PLAYER_ELIMINATED});
}

void GrassManager::OnFrame() {
    if (GameManager::instance->IsPlaying()) CellularAutomata(Time::Delta());
    // Runs outside play too, so the colours finish easing after the match stops. Coming after the
    // automaton, it heads for this frame's result.
    EaseDisplay(Time::Delta());
}

void GrassManager::AllocateTiles() {
    const int count = m_mapSizeX * m_mapSizeY;
    for (auto* teams : {&m_grassTeamId, &workingGrassTeamId}) teams->assign(count, kNoTeam);
    // Team 0 with no growth stands for nothing shown yet. Where the grid holds another team, the
    // first easing finds a growth of 0, skips the fade and takes over the grid's team at once.
    m_grassTeamIdLerp.assign(count, 0);
    for (auto* values : {&m_grassGrowth, &workingGrassGrowth, &m_grassGrowthLerp, &m_grassProtection}) {
        values->assign(count, 0);
    }
    for (auto* flags : {&m_validTileTest, &m_paintableTiles, &m_alreadyChecked}) flags->assign(count, false);
    // Room for each tile once, so the queue needn't grow its memory up to that many.
    m_tmpQueue.reserve(count);

    for (int index = 0; index < count; ++index) {
        const TILE_STATE state = StateOf(TileAt(index));
        // Empty and mud tiles never take part in the automaton or the easing when this flag is
        // used; every other state does.
        m_validTileTest[index] = state != TILE_STATE::EMPTY && state != TILE_STATE::MUD;
    }
}

void GrassManager::SetUpJobs() {
    // With the job system the automaton reads flags that are set once at the start. Without it, it
    // reads m_paintableTiles, which is refilled before each step, and withered paint also gives
    // its tile up. The choice of view, the birth count and the change count are fixed here, so
    // later changes to those fields don't reach the job, and switching m_useJobSystem in play
    // would leave it with the wrong view.
    m_cellJob = {.m_isValidTile = m_useJobSystem ? m_validTileTest : m_paintableTiles,
                 .m_grassTeamId = m_grassTeamId,
                 .m_grassGrowth = m_grassGrowth,
                 .m_mapSizeY = m_mapSizeY,
                 .m_mapSizeX = m_mapSizeX,
                 .m_changeTeams = m_changeTeams,
                 .m_birthCount = m_birthCount,
                 .workingGrassTeamId = workingGrassTeamId,
                 .workingGrassGrowth = workingGrassGrowth,
                 .m_freesWitheredTiles = !m_useJobSystem};
    // The two easing shares are left at 0 here and set in each frame by EaseDisplay.
    m_growthLerpJob = {.m_isValidTile = m_validTileTest,
                       .m_grassTeamId = m_grassTeamId,
                       .m_grassGrowth = m_grassGrowth,
                       .m_grassTeamIdLerp = m_grassTeamIdLerp,
                       .m_grassGrowthLerp = m_grassGrowthLerp};
}

void GrassManager::CellularAutomata(float seconds) {
    m_cellularDeltaAcum += seconds * m_automataGrowthSpeed;
    // Growth is saved up until it is worth a step. With a speed of 2 and a trigger of 0.1, frames
    // of 0.02 seconds add 0.04 each, so the third one reaches 0.12 and steps.
    if (m_cellularDeltaTrigger > m_cellularDeltaAcum) return;
    // The whole sum goes into the step, including what lies beyond the trigger, so no time is
    // lost. A long frame gives one larger step, not several.
    m_cellJob.delta = std::exchange(m_cellularDeltaAcum, 0.0f);

    if (!m_useJobSystem) {
        for (int index = 0; index < std::ssize(m_paintableTiles); ++index) {
            // Asked again before each step, so that the job sees the tiles' present state.
            m_paintableTiles[index] = IsGrassTile(TileAt(index).x, TileAt(index).y);
        }
    }

    // Copied rather than swapped, so that the jobs' and the renderers' views stay good.
    std::ranges::copy(m_grassGrowth, workingGrassGrowth.begin());
    // The job writes only the tiles that change. Without these copies, the others would bring back
    // old values from the step before.
    std::ranges::copy(m_grassTeamId, workingGrassTeamId.begin());
    Run(m_cellJob, m_grassTeamId.size(), m_useJobSystem);
    // Copied back only after the whole run, as tiles still to come read their neighbours from the
    // live arrays.
    std::ranges::copy(workingGrassGrowth, m_grassGrowth.begin());
    std::ranges::copy(workingGrassTeamId, m_grassTeamId.begin());
}

void GrassManager::EaseDisplay(float seconds) {
    // Without the job system the share stops at 1, so a long frame lands on the target and not
    // past it: 0.5 seconds at a speed of 3 gives 1.5, taken as 1.
    const auto factor = [&](float speed) { return m_useJobSystem ? seconds * speed : Clamp01(seconds * speed); };
    m_growthLerpJob.m_lerpDelta = factor(m_growthAppearSpeed);
    m_growthLerpJob.m_lerpDeltaDissapear = factor(m_growthDissapearSpeed);
    Run(m_growthLerpJob, m_grassTeamId.size(), m_useJobSystem);
}

}  // namespace smudgery

/*
 * Serves two phases of an action: the planner's guess at its cost and outcome, and the walk once
 * the agent runs it. ApplyEffects picks a target from the imagined position and moves that
 * position there, so CalculateCost can measure the way between the world before and the world
 * after. StartAction searches again from where the character really stands and asks for a path.
 * UpdateAction then writes a direction into the agent's input, along the path or straight at the
 * target if there is none. Both phases share m_target, which holds the result of the latest
 * search.
 */
#include "bots/actions/GoapAction.h"

#include "arena/GrassManager.h"
#include "arena/trees/Tree.h"
#include "bots/GoapAgent.h"
#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "match/EntityManager.h"

namespace smudgery {
namespace {

constexpr float kResearchInterval = 1;
constexpr float kCornerRadius = 0.3f;
/// A fast character, or any in a long frame, steps right over a corner's radius and would turn back for it.
constexpr float kCornerStrides = 1.5f;
constexpr float kAvoidanceWidth = 3;
/// The squared distance from which another character starts to push the way aside; one less is full weight.
constexpr float kAvoidanceSqrReach = 2;

}  // namespace

void GoapAction::Describe(Schema<GoapAction>& schema) {
    schema.Field("m_minCost", &GoapAction::m_minCost)
        .Field("m_moveCost", &GoapAction::m_moveCost)
        .Field("m_needsInRange", &GoapAction::m_needsInRange)
        .Field("m_rangeDistance", &GoapAction::m_rangeDistance)
        .Field("m_keepRange", &GoapAction::m_keepRange)
        .Field("m_updatePathDistance", &GoapAction::m_updatePathDistance);
}

void GoapAction::OnDestroy() {
    // The marker belongs to this action. m_target may point to a tree or a character instead, so
    // it is not destroyed here.
    if (m_customTarget) m_customTarget->Destroy();
}

bool GoapAction::CheckPreconditions(const GoapWorld& world, bool checkProcedural) {
    return world.Fulfills(m_preconditions) && (!checkProcedural || IsPossibleFrom(world.m_agentPosition));
}

void GoapAction::ApplyEffects(GoapWorld& world) {
    world.SetValues(m_effects);
    if (!m_needsInRange) return;
    // The search starts from the world's position, so it has to run before that position moves.
    // Without a target the position stays, and the walk adds nothing to the cost.
    PrefetchTarget(world);
    if (m_target) world.m_agentPosition = m_target->Position();
}

int GoapAction::CalculateCost(const GoapWorld& world, const GoapWorld& expanded) const {
    if (!m_needsInRange) return m_minCost;
    // With the default costs and range, a way of 4.8 leaves 4.3, cut to 4, and the total is 5. A
    // start inside the range gives a negative way, which the clamp turns into 0.
    const float way = Distance(world.m_agentPosition, expanded.m_agentPosition) - m_rangeDistance;
    return m_minCost + std::max(TruncateToInt(way * static_cast<float>(m_moveCost)), 0);
}

void GoapAction::StartAction() {
    m_wasInRange = m_isInRange = m_done = false;
    if (!m_needsInRange) return;
    SearchTarget(m_player->GetPosition());
    if (m_target) m_validPath = SearchPathToTarget(m_target->Position());
}

void GoapAction::UpdateAction() {
    // m_wasInRange stays set for the rest of the run, while m_isInRange follows each update.
    // Without m_keepRange the steering ends at the first arrival, and both stay true.
    if (!m_needsInRange || !m_target || (m_wasInRange && !m_keepRange)) return;
    if (m_validPath) {
        if (m_keepRange) RenewStalePath();
        m_isInRange = UpdateMovement(m_rangeDistance);
    } else {
        m_isInRange = SteerStraight();
    }
    if (m_isInRange) m_wasInRange = true;
}

bool GoapAction::SearchPathToTarget(const Vec3& point) {
    const Vec3 from = m_player->GetPosition();
    const Vec3 to = WithY(point, from.y);
    if (!NavMesh::FindPath(from, to, m_path)) return false;
    m_pathIndex = 0;
    m_pathTarget = to;
    m_pathStepTarget = m_path.corners.front();
    return true;
}

void GoapAction::RenewStalePath() {
    if (Time::SinceSceneLoad() <= s_researchToken + kResearchInterval) return;
    // This comes before the token is taken, so that an action whose path still fits doesn't use up
    // the turn that all bots share.
    if (Distance(m_target->Position(), m_path.corners.back()) <= m_updatePathDistance) return;
    s_researchToken = Time::SinceSceneLoad();
    // If this fails, UpdateAction steers straight until the action is started again, since it
    // renews only a valid path.
    m_validPath = SearchPathToTarget(m_target->Position());
}

bool GoapAction::SteerStraight() const {
    if (Distance(m_target->Position(), m_player->GetPosition()) <= m_rangeDistance) return true;
    Move(Normalized(FlatWayTo(m_target->Position())));
    return false;
}

bool GoapAction::UpdateMovement(float range) {
    // Measured to the point that was asked for, not to the last corner, and without height.
    if (Length(FlatWayTo(m_pathTarget)) < range) {
        m_inputController->m_moveDirectionPressed = false;
        return true;
    }
    PassReachedCorner();
    Move(AvoidOthers(Normalized(FlatWayTo(m_pathStepTarget))));
    return false;
}

void GoapAction::PassReachedCorner() {
    const float stride = Length(m_player->Speed()) * Time::Delta();
    // At speed 6 and a frame of 0.05 seconds the stride is 0.3, so a corner counts as reached
    // within 0.45.
    if (Length(FlatWayTo(m_pathStepTarget)) >= std::max(kCornerRadius, stride * kCornerStrides)) return;
    // After the last corner the way leads on to the requested point itself.
    m_pathStepTarget = m_pathIndex + 1 < m_path.corners.size() ? m_path.corners[++m_pathIndex] : m_pathTarget;
}

Vec3 GoapAction::AvoidOthers(Vec3 direction) {
    m_avoidPlayers.clear();
    m_avoidDirections.clear();
    EntityManager::instance->PlayerAvoidance(*m_player, kAvoidanceWidth, m_avoidPlayers, m_avoidDirections);
    for (const Vec3& offset : m_avoidDirections) {
        // Heading (1, 0, 0) with an offset of (0, 0, 1.2), the weight is 2 - 1.44 = 0.56, which
        // gives (1, 0, -0.56) before it is normalized.
        direction -= Normalized(WithY(offset, 0)) * Clamp01(kAvoidanceSqrReach - SqrLength(offset));
    }
    return Normalized(direction);
}

void GoapAction::Move(const Vec3& direction) const {
    m_inputController->m_moveDirectionX = direction.x;
    m_inputController->m_moveDirectionZ = direction.z;
    m_inputController->m_moveDirectionPressed = true;
}

Vec3 GoapAction::FlatWayTo(const Vec3& point) const { return WithY(point - m_player->GetPosition(), 0); }

int GoapAction::Team() const { return m_player->TeamId(); }

bool GoapAction::IsTreeOwned(int treeIndex, TeamCompare compare) const {
    return treeIndex >= 0 && compare(GrassManager::instance->GetTreeTeamId(treeIndex), Team());
}

void GoapAction::TargetTree(int treeIndex) {
    m_target = GrassManager::instance->m_treeAreas.at(treeIndex).m_tree->Object();
}

void GoapAction::TargetTile(Vec2i tile, const char* markerName) {
    if (!m_customTarget) m_customTarget = SceneObject::Create(markerName);
    m_customTarget->SetPosition(GrassManager::instance->ArrayPosToWorld(tile));
    m_target = m_customTarget;
    // Planning gets here too, so this is the tile of the latest search, whether or not its plan is
    // run.
    m_inputController->m_enemyBlackboard.m_targetTile = tile;
}

void GoapAction::Aim(const Vec3& direction) const {
    m_inputController->m_aimDirectionX = direction.x;
    m_inputController->m_aimDirectionZ = direction.z;
}

void GoapAction::AimThrowAt(const Vec3& point) const {
    // The character must hold an item. Each axis is clamped by itself: with a range of 6, a way of
    // (12, 3) becomes (1, 0.5).
    Aim(glm::clamp(FlatWayTo(point) / m_player->item()->GetAIRange(), -1.0f, 1.0f));
}

void GoapAction::UseItem() const { m_inputController->m_useItem = m_inputController->m_aimTapEvent = true; }

}  // namespace smudgery

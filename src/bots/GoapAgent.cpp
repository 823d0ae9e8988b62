/*
 * Plays a bot by searching for a plan and then running its actions one after another, which press
 * the inputs that OnFrame clears. Searches are routines spread over frames; s_queue and
 * s_runningPlans are shared by the agents and let one search run at a time. A search takes a
 * snapshot of the world, then tries the goals from the lowest priority number up. However it ends,
 * it must pass through LeaveSearch, or the other bots would wait for good.
 */
#include "bots/GoapAgent.h"

#include <limits>

#include "arena/GrassManager.h"
#include "bots/actions/GoapAction.h"
#include "bots/actions/GoapUtils.h"
#include "bots/goals/GoapGoal.h"
#include "characters/Player.h"
#include "characters/skills/SkillAxe.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "match/GameConstants.h"
#include "match/GameManager.h"
#include "match/pickups/ItemSpawnSystem.h"

namespace smudgery {

static const Registration<GoapAgent> registration;

void GoapAgent::Describe(Schema<GoapAgent>& schema) {
    schema.Field("m_minItemCooldown", &GoapAgent::m_minItemCooldown)
        .Field("m_maxItemCooldown", &GoapAgent::m_maxItemCooldown);
}

void GoapAgent::OnCreate() { m_player = Get<Player>(); }

void GoapAgent::OnEnable() {
    RestartItemTimer();
    FileBlackboardUnderTeam();
}

void GoapAgent::OnDisable() {
    CancelLookingForPlan();
    m_validPlan = false;
    // Uses the team it was filed under, which may no longer be the player's.
    EnemyBlackboard::UnregisterBlackboard(m_blackboardTeam, m_enemyBlackboard);
}

void GoapAgent::OnFirstFrame() {
    for (const Ref<GoapAction>& action : Object().GetAllInChildren<GoapAction>()) {
        action->m_player = m_player;
        action->m_inputController = *this;
        m_planner.AddAction(*action);
    }
    for (const Ref<GoapGoal>& goal : Object().GetAllInChildren<GoapGoal>()) m_goals[goal->m_priority].push_back(goal);
}

void GoapAgent::OnFrame() {
    // A press lasts one frame, so an action has to repeat it to hold it, and a stunned or
    // searching bot presses nothing.
    ResetInput();
    // Whoever spawns a bot gives it its team only after it has been enabled.
    if (m_blackboardTeam != m_player->TeamId()) FileBlackboardUnderTeam();
    if (!GameManager::instance->IsPlaying()) return;

    if (HoldsReadyItem()) m_itemTimer -= Time::Delta();
    if (m_player->IsStunned()) {
        CancelLookingForPlan();
        // Needed even when only a search was stopped, since that search may already have set
        // m_validPlan.
        return AbortPlan();
    }
    // m_validPlan can turn true while goals are still being compared; returning here keeps RunPlan
    // off a plan that hasn't been started.
    if (m_lookingForPlan) return;
    if (m_validPlan) RunPlan();
    if (m_validPlan) return;
    // Set before the start, because a search without valid goals can end without a wait in its
    // loop, and setting it afterwards could undo LeaveSearch.
    m_lookingForPlan = true;
    m_lookingForPlanCoroutine = StartRoutine(LookingForPlan());
}

void GoapAgent::ResetInput() { m_aimPressed = m_aimTapEvent = m_useSkill = m_useItem = m_moveDirectionPressed = false; }

void GoapAgent::FileBlackboardUnderTeam() {
    EnemyBlackboard::UnregisterBlackboard(m_blackboardTeam, m_enemyBlackboard);
    m_blackboardTeam = m_player->TeamId();
    EnemyBlackboard::RegisterBlackboard(m_blackboardTeam, m_enemyBlackboard);
}

void GoapAgent::RestartItemTimer() { m_itemTimer = Random::Range(m_minItemCooldown, m_maxItemCooldown); }

bool GoapAgent::HoldsReadyItem() const { return m_player->item() && m_player->item()->CanActivate(); }

Routine GoapAgent::LookingForPlan() {
    s_queue.push_back(this);
    while (s_runningPlans > 0 || s_queue.front() != this) co_await NextFrame{};
    std::erase(s_queue, this);
    ++s_runningPlans;
    // Marks that this bot holds the running slot, so that a cancel while it was still queueing
    // gives back nothing.
    m_enteredPlanSearching = true;
    m_selectedGoal = nullptr;
    RegenerateCurrentGoalState();

    // With tiers 1, 3 and 5, the first pass takes tier 1; if none of its goals yields a plan, the
    // bound becomes 2 and tier 3 is next. A cheaper plan in a later tier doesn't count once one is
    // found.
    for (int bound = 0; !m_validPlan && FindValidGoals(bound); bound = m_validGoalsPriotiry + 1) {
        m_selectedGoalCost = std::numeric_limits<int>::max();
        for (const Ref<GoapGoal>& goal : m_validGoals) {
            TryGoal(*goal);
            // One goal per frame spreads the load, at the price that the snapshot ages by a frame
            // per goal.
            co_await NextFrame{};
        }
    }
    LeaveSearch();
    if (m_validPlan) StartPlan();
}

void GoapAgent::CancelLookingForPlan() {
    m_lookingForPlanCoroutine.Stop();
    std::erase(s_queue, this);
    LeaveSearch();
}

void GoapAgent::LeaveSearch() {
    // The exchange lowers the count once per search, however often this is called.
    if (std::exchange(m_enteredPlanSearching, false)) --s_runningPlans;
    m_lookingForPlan = false;
}

void GoapAgent::RegenerateCurrentGoalState() {
    using namespace GoapConstants;
    const GrassManager& grid = *GrassManager::instance;
    const Ref<Skill> item = m_player->item();
    const int team = m_player->TeamId();

    GoapWorld& world = m_currentWorldState;
    world.Clean();
    world.m_agentPosition = m_player->GetPosition();
    world.SetValue(ITEM, HoldsReadyItem());
    world.SetValue(CAN_USE_ITEM, AllowUseItem());
    world.SetValue(ITEM_BUCKET, item && item->GetName() == GameConstants::BUCKET_SKILL_ID);
    world.SetValue(ITEM_AXE, static_cast<bool>(item.As<SkillAxe>()));
    world.SetValue(INFECTED, GoapUtils::IsInfected(*m_player));
    world.SetValue(EMPTY_ITEM_SLOT, m_player->HasEmptyItemSlot());
    if (const Ref<Skill> skill = m_player->skill()) world.SetValue(SKILL_READY, skill->CanActivate());
    world.SetValue(TREE_TO_FILL, grid.IsThereATreeToFill());
    world.SetValue(TREE_TO_DESTROY, grid.IsThereATreeToDestroy(team));
    world.SetValue(TREE_FROM_TEAM, grid.GetCompletedAreasByTeam(team) > 0);
    world.SetValue(ITEM_BOX_EXISTS, ItemBox::s_itemsOnScene > 0);
    world.SetValue(ITEM_BUCKET_EXISTS, GoapUtils::IsThereALooseBucket());
}

bool GoapAgent::FindValidGoals(int bound) {
    m_validGoals.clear();
    for (auto tier = m_goals.lower_bound(bound); tier != m_goals.end(); ++tier) {
        std::ranges::copy_if(tier->second, std::back_inserter(m_validGoals), [this](const Ref<GoapGoal>& goal) {
            return goal->IsEnabled() && !goal->IsInCooldown() && goal->IsValid(m_currentWorldState);
        });
        // A tier whose goals are all disabled, cooling down or invalid is passed over.
        if (m_validGoals.empty()) continue;
        m_validGoalsPriotiry = tier->first;
        return true;
    }
    return false;
}

void GoapAgent::TryGoal(GoapGoal& goal) {
    int cost = 0;
    if (!m_planner.FindPlan(m_currentWorldState, goal.m_goapWorld, m_validActionsPlan, cost)) return;
    // An empty plan is refused because StartPlan and RunPlan read its front. On equal cost the
    // earlier goal wins.
    if (m_validActionsPlan.empty() || cost >= m_selectedGoalCost) return;
    m_plan = m_validActionsPlan;
    m_validPlan = true;
    m_selectedGoal = goal;
    m_selectedGoalCost = cost;
}

void GoapAgent::StartPlan() {
    m_planTimer = 0;
    // All actions are reset up front, but only the first starts; AdvancePlan starts the others in
    // turn.
    for (const Ref<GoapAction>& action : m_plan) action->Reset();
    m_plan.front()->StartAction();
}

void GoapAgent::RunPlan() {
    GoapAction& action = *m_plan.front();
    if (!action.IsValid()) return AbortPlan();
    m_planTimer += Time::Delta();
    // The limit applies to the whole plan, since the timer isn't reset between actions.
    if (m_selectedGoal->m_checkMaxTime && m_planTimer > m_selectedGoal->m_maxAllowedTime) return AbortPlan();

    action.UpdateAction();
    if (action.IsDone()) AdvancePlan();
    // The action used the item in this frame, so a new random wait begins.
    if (m_useItem) RestartItemTimer();
}

void GoapAgent::AdvancePlan() {
    m_plan.erase(m_plan.begin());
    // A plan that runs out is simply over; only an aborted one puts its goal on cool-down.
    m_validPlan = !m_plan.empty();
    if (m_validPlan) m_plan.front()->StartAction();
}

void GoapAgent::AbortPlan() {
    m_validPlan = false;
    if (m_selectedGoal) m_selectedGoal->StartCooldown();
}

}  // namespace smudgery

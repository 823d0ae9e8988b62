#pragma once

#include <map>
#include <vector>

#include "bots/EnemyBlackboard.h"
#include "bots/planning/GoapPlanner.h"
#include "characters/input/APlayerInputController.h"

namespace smudgery {

class GoapGoal;
class Player;

/// A bot's brain, on its character's object: it senses the match, picks one of the goals below it, plans with the
/// actions below it, and runs the plan by writing the input that a human would.
///
/// Of all bots only one searches at a time, one goal a frame. A bot gives no input while it waits or searches.
class GoapAgent : public APlayerInputController {
public:
    /// Why a search passed a goal over.
    struct DiscardedGoal {
        enum class Reason { NOT_VALID, NO_PATH, COST, COOLDOWN };

        Ref<GoapGoal> m_goal;
        Reason m_reason = Reason::NOT_VALID;
        /// The plan's cost, or the seconds of rest that remain.
        float m_extraData = 0;
    };

    static void Describe(Schema<GoapAgent>& schema);

    /// The search gate: how many bots hold it.
    static inline int s_runningPlans = 0;

    bool hasValidPlan() const { return m_validPlan; }
    /// The actions that remain, the current one first.
    const GoapPlanner::Plan& plan() const { return m_plan; }
    Ref<GoapGoal> selectedGoal() const { return m_selectedGoal; }
    int selectedGoalCost() const { return m_selectedGoalCost; }
    int selectedGoalPriority() const { return m_validGoalsPriotiry; }
    float planTimer() const { return m_planTimer; }

    bool AllowUseItem() const { return m_itemTimer <= 0; }
    /// Lets go of every control; the directions stay.
    void ResetInput();
    void CancelLookingForPlan();
    /// A hook for diagnostics. The game keeps no such record.
    void RecordDiscardedGoal(const GoapGoal& /*goal*/, DiscardedGoal::Reason /*reason*/, float /*value*/) {}

    EnemyBlackboard m_enemyBlackboard;
    /// How long the bot holds a ready item before it plans to use it, in seconds.
    float m_minItemCooldown = 1;
    float m_maxItemCooldown = 10;

private:
    /// Before the character, which then acts on this frame's input.
    int StepOrder() const override { return -10; }
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void FileBlackboardUnderTeam();
    void RestartItemTimer();
    bool HoldsReadyItem() const;

    Routine LookingForPlan();
    void RegenerateCurrentGoalState();
    /// Collects the candidates of the first priority, from `bound` on, that has any. False when none has.
    bool FindValidGoals(int bound);
    /// Takes the goal's plan if it is the cheapest of this priority so far.
    void TryGoal(GoapGoal& goal);
    void LeaveSearch();

    void StartPlan();
    void RunPlan();
    void AdvancePlan();
    void AbortPlan();

    /// Who waits for the gate, in turn. Otherwise a bot whose plans end at once would take it again and again.
    static inline std::vector<const GoapAgent*> s_queue;

    Ref<Player> m_player;
    /// The team that the blackboard is registered under.
    int m_blackboardTeam = 0;
    float m_itemTimer = 0;

    GoapPlanner m_planner;
    /// By priority.
    std::map<int, std::vector<Ref<GoapGoal>>> m_goals;
    GoapWorld m_currentWorldState;
    std::vector<Ref<GoapGoal>> m_validGoals;
    int m_validGoalsPriotiry = 0;
    GoapPlanner::Plan m_validActionsPlan;
    bool m_lookingForPlan = false;
    /// This bot holds the gate.
    bool m_enteredPlanSearching = false;
    RoutineHandle m_lookingForPlanCoroutine;

    /// A plan is held. It runs once the search is over.
    bool m_validPlan = false;
    GoapPlanner::Plan m_plan;
    Ref<GoapGoal> m_selectedGoal;
    int m_selectedGoalCost = 0;
    float m_planTimer = 0;
};

}  // namespace smudgery

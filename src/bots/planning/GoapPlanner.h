#pragma once

#include <vector>

#include "bots/planning/GoapWorld.h"
#include "bots/planning/PoolT.h"
#include "bots/planning/PriorityQueue.h"
#include "engine/scene/Ref.h"

namespace smudgery {

class GoapAction;

/// Finds the cheapest actions that lead from one world to another, by uniform-cost search. The state after an action is
/// one node, whatever led to it, so a plan holds each action at most once.
class GoapPlanner {
public:
    using Plan = std::vector<Ref<GoapAction>>;

    void AddAction(GoapAction& action);
    void RemoveAction(const GoapAction& action);

    /// A goal that holds already gives an empty plan. Without a plan the cost is 0 and `path` stays as it was.
    bool FindPlan(const GoapWorld& start, const GoapWorld& goal, Plan& path, int& cost);
    static bool IsValidState(const GoapWorld& current, const GoapWorld& goal) { return current.Fulfills(goal); }

    size_t PooledWorlds() const { return m_worldPool.Size(); }

private:
    static constexpr int kStart = -1;
    static constexpr int kUsualActions = 10;

    struct PlanStep {
        /// From the pool, but for the start's.
        const GoapWorld* m_world = nullptr;
        /// The action that led here, or kStart.
        int m_actionIndex = 0;
    };

    static bool ContainsAction(const PriorityQueue<PlanStep>& openSet, int actionIndex);
    /// Fills planSteps with the successors.
    void Expand(const GoapWorld& world);
    /// Queues a successor if this is the cheapest way to it so far.
    void Relax(const PlanStep& from, int costSoFar, const PlanStep& to);
    void ReconstructPath(int lastAction, Plan& path) const;

    Plan m_posibleActions;
    PriorityQueue<PlanStep> m_openSet{kUsualActions};
    // By action index: the cheapest known cost, and the action before it on that way.
    std::vector<int> gScore;
    std::vector<int> cameFrom;
    std::vector<PlanStep> planSteps;
    PoolT<GoapWorld> m_worldPool{kUsualActions, true};
};

}  // namespace smudgery

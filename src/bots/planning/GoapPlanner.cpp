/*
 * Searches for a cheap chain of actions that leads from the start world to the goal. FindPlan
 * takes steps from a priority queue, Expand applies the possible actions to copies of a step's
 * world, and Relax queues a copy if it is the cheapest way yet to reach that action. Scores and
 * predecessors are stored per action, not per world, so an action waits in the open set at most
 * once.
 */
#include "bots/planning/GoapPlanner.h"

#include <limits>

#include "bots/actions/GoapAction.h"

namespace smudgery {

void GoapPlanner::AddAction(GoapAction& action) { m_posibleActions.emplace_back(action); }

void GoapPlanner::RemoveAction(const GoapAction& action) { std::erase(m_posibleActions, &action); }

bool GoapPlanner::FindPlan(const GoapWorld& start, const GoapWorld& goal, Plan& path, int& cost) {
    cost = 0;
    // Both lists run parallel to m_posibleActions, so adding or removing actions during a search
    // would break the indices.
    gScore.assign(m_posibleActions.size(), std::numeric_limits<int>::max());
    cameFrom.assign(m_posibleActions.size(), kStart);
    m_openSet.Clear();
    m_openSet.enqueue(0, {&start, kStart});

    bool found = false;
    while (!found && !m_openSet.isEmpty()) {
        int costSoFar = 0;
        const PlanStep step = m_openSet.dequeueFirst(costSoFar);
        // A start that already meets the goal succeeds with cost 0 and an empty path. On failure
        // the path is left untouched.
        found = IsValidState(*step.m_world, goal);
        if (found) {
            cost = costSoFar;
            ReconstructPath(step.m_actionIndex, path);
        } else {
            Expand(*step.m_world);
            for (const PlanStep& successor : planSteps) Relax(step, costSoFar, successor);
        }
        m_worldPool.Return(step.m_world);
    }

    // Steps still waiting hold pooled worlds, which have to go back before the queue forgets them.
    for (const PlanStep& waiting : m_openSet.Objects()) m_worldPool.Return(waiting.m_world);
    m_openSet.Clear();
    return found;
}

bool GoapPlanner::ContainsAction(const PriorityQueue<PlanStep>& openSet, int actionIndex) {
    return std::ranges::count(openSet.Objects(), actionIndex, &PlanStep::m_actionIndex) > 0;
}

void GoapPlanner::Expand(const GoapWorld& world) {
    planSteps.clear();
    for (int index = 0; index < std::ssize(m_posibleActions); ++index) {
        GoapAction& action = *m_posibleActions[index];
        if (!action.IsEnabled() || !action.CheckPreconditions(world, true)) continue;
        GoapWorld& next = world.Clone(*m_worldPool.Get());
        action.ApplyEffects(next);
        planSteps.push_back({&next, index});
    }
}

void GoapPlanner::Relax(const PlanStep& from, int costSoFar, const PlanStep& to) {
    const int index = to.m_actionIndex;
    const int tentative = costSoFar + m_posibleActions[index]->CalculateCost(*from.m_world, *to.m_world);
    // Ties are turned away too: with 7 on record, another 7 is discarded and a 5 replaces it.
    if (tentative >= gScore[index]) return m_worldPool.Return(to.m_world);

    gScore[index] = tentative;
    cameFrom[index] = from.m_actionIndex;
    if (ContainsAction(m_openSet, index)) {
        const auto dearer = m_openSet.Take([index](const PlanStep& step) { return step.m_actionIndex == index; });
        m_worldPool.Return(dearer->m_world);
    }
    m_openSet.enqueue(tentative, to);
}

void GoapPlanner::ReconstructPath(int lastAction, Plan& path) const {
    path.clear();
    // cameFrom leads backwards from the last action to kStart, hence the reversal below.
    for (int index = lastAction; index != kStart; index = cameFrom[index]) path.push_back(m_posibleActions[index]);
    std::ranges::reverse(path);
}

}  // namespace smudgery

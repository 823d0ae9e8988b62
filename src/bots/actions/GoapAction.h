#pragma once

#include <vector>

#include "bots/planning/GoapConstants.h"
#include "bots/planning/GoapWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"
#include "match/TeamCompareFunctions.h"

namespace smudgery {

class GoapAgent;
class Player;

/// One thing a bot can do. It tells the planner what it needs, brings about and costs; when the agent runs it, it walks
/// the character to its target by writing the agent's input.
///
/// Planning searches for targets too, from where the bot would stand. Starting the action searches again.
class GoapAction : public Component {
public:
    static void Describe(Schema<GoapAction>& schema);

    /// The level time at which an action last renewed its path. All bots together do so once a second.
    static inline float s_researchToken = 0;

    // For the planner.

    /// With `checkProcedural` the live match must allow it too.
    virtual bool CheckPreconditions(const GoapWorld& world, bool checkProcedural);
    /// Also moves the world's position to the target, for an action that walks.
    virtual void ApplyEffects(GoapWorld& world);
    virtual void PrefetchTarget(const GoapWorld& world) { SearchTarget(world.m_agentPosition); }
    virtual int CalculateCost(const GoapWorld& world, const GoapWorld& expanded) const;

    // For the agent, which asks IsValid before each UpdateAction and IsDone after it.

    virtual void Reset() { m_target = nullptr; }
    virtual void StartAction();
    virtual void UpdateAction();
    virtual void EndAction() {}
    virtual bool IsValid() const { return true; }
    virtual bool IsDone() const { return m_done; }

    Ref<SceneObject> target() const { return m_target; }

    int m_minCost = 1;
    /// For each unit of the way to the range.
    int m_moveCost = 1;
    bool m_needsInRange = true;
    float m_rangeDistance = 0.5f;
    /// Goes on following the target after it has been in range once.
    bool m_keepRange = true;
    /// How far the target may get from the end of the path before a new one is sought.
    float m_updatePathDistance = 1;

    // Set by the agent.
    Ref<Player> m_player;
    Ref<GoapAgent> m_inputController;

protected:
    /// Chooses m_target, for a bot that stands at `center`.
    virtual void SearchTarget(const Vec3& /*center*/) {}
    /// The procedural preconditions, for a bot that stands at `center`.
    virtual bool IsPossibleFrom(const Vec3& /*center*/) { return true; }

    /// Keeps the previous path when there is none to that point.
    bool SearchPathToTarget(const Vec3& point);
    /// Steers along the path, and around other characters. True once its end is within range.
    bool UpdateMovement(float range);

    int Team() const;
    Vec3 FlatWayTo(const Vec3& point) const;
    /// Whether that tree area exists, and its owner passes the comparison with the bot's team.
    bool IsTreeOwned(int treeIndex, TeamCompare compare) const;
    /// Makes the totem of that tree area the target.
    void TargetTree(int treeIndex);
    /// Makes the tile the target, by way of a marker object of that name, and tells the team-mates.
    void TargetTile(Vec2i tile, const char* markerName);
    void Aim(const Vec3& direction) const;
    /// Aims the held item as far as it takes to reach the point.
    void AimThrowAt(const Vec3& point) const;
    /// Taps the item, and has the agent start its wait for the next one.
    void UseItem() const;

    GoapWorld m_preconditions;
    GoapWorld m_effects;
    Ref<SceneObject> m_target;
    bool m_isInRange = false;
    bool m_wasInRange = false;
    bool m_done = false;

private:
    void OnDestroy() override;

    void RenewStalePath();
    bool SteerStraight() const;
    void PassReachedCorner();
    Vec3 AvoidOthers(Vec3 direction);
    void Move(const Vec3& direction) const;

    Ref<SceneObject> m_customTarget;
    NavPath m_path;
    bool m_validPath = false;
    size_t m_pathIndex = 0;
    /// Where the path was asked to lead, which may lie off the mesh.
    Vec3 m_pathTarget;
    Vec3 m_pathStepTarget;
    std::vector<Ref<Player>> m_avoidPlayers;
    std::vector<Vec3> m_avoidDirections;
};

}  // namespace smudgery

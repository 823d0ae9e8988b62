#pragma once

#include "bots/actions/GoapAction.h"

namespace smudgery {

/// What an item or a skill can be used on. An item can be used on all of these, a bucket and a skill on some.
enum class UseTarget {
    /// Used on the spot, unaimed.
    NONE,
    PLAYER,
    /// An enemy totem.
    TREE,
    /// The enemy nearest to the nearest team-mate.
    PLAYER_AROUND_FRIEND,
    /// The enemy nearest to the team's nearest totem.
    PLAYER_AROUND_TREE,
    /// A tile of the nearest free tree area.
    TREE_TO_PAINT,
    /// The enemy nearest to a carrier of the bot's team, who may be the bot.
    PLAYER_AROUND_FRIEND_BUCKET,
    ENEMY_WITH_BUCKET,
    /// A totem in a line that the enemy is about to complete.
    ENEMY_TIC_TAC_TOW_WIN_TREE,
    TIC_TAC_TOW_WINNING_TREE,
};

/// What the actions that use an item, a bucket or a skill share: finding a target, and what hitting it brings about.
class GoapUse : public GoapAction {
public:
    static void Describe(Schema<GoapUse>& schema);

    /// An enemy nearer than this to a team-mate or a totem is a threat to it.
    float m_maxProtectionDistance = 10;

protected:
    virtual UseTarget Kind() const = 0;
    /// Whether the planner may count on it to paint.
    virtual bool Paints() const;
    /// From where the nearest square of the tic-tac-toe board is measured.
    virtual Vec3 BoardSearchOrigin(const Vec3& center) const { return center; }

    void OnFirstFrame() override;
    bool IsReadyToUse() const { return !m_needsInRange || m_isInRange; }
    /// Whether it found a target, and the tree area or the carrier is still what it was.
    bool IsTargetStillWanted() const;
    void AimAlongTarget() const;

private:
    void SearchTarget(const Vec3& center) override;
    bool IsPossibleFrom(const Vec3& center) override;

    bool IsThreatened(Ref<SceneObject> ward) const;
    bool IsACarrierThreatened() const;
    /// The team-mate, totem or carrier to protect.
    Ref<SceneObject> SearchWard(const Vec3& center) const;
    Ref<Player> SearchPlayer(const Vec3& center) const;
    int SearchTreeIndex(const Vec3& center) const;
    Ref<Player> EnemyNearest(const Vec3& position, float maxDistance) const;
    void TargetTileInArea(const Vec3& center);

    int m_treeIndex = -1;
    Ref<Player> m_targetPlayer;
};

}  // namespace smudgery

#pragma once

#include "bots/actions/GoapAction.h"

namespace smudgery {

/// Catches up with the nearest character that carries a bucket.
class GoapFollow : public GoapAction {
public:
    /// NONE follows nobody: the bot idles until its goal's time is up.
    enum class TargetType { NONE, ENEMY_WITH_BUCKET, FRIEND_WITH_BUCKET };

    static void Describe(Schema<GoapFollow>& schema);

    GoapFollow();

    void UpdateAction() override;
    bool IsValid() const override;

    TargetType m_targetType = TargetType::ENEMY_WITH_BUCKET;

private:
    void SearchTarget(const Vec3& center) override;
    bool IsPossibleFrom(const Vec3& center) override;
    Ref<Player> SearchCarrier(const Vec3& center) const;

    Ref<Player> m_targetPlayer;
};

}  // namespace smudgery

/*
 * Looks for the closest bucket carrier on the wanted side, both to tell the planner whether
 * following is possible and to set the target. The action is done at the first update within
 * range. With NONE there is no target, so it stays valid and never finishes by itself.
 */
#include "bots/actions/GoapFollow.h"

#include "bots/actions/GoapUtils.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"

namespace smudgery {

using enum GoapFollow::TargetType;

static const Registration<GoapFollow> registration;

void GoapFollow::Describe(Schema<GoapFollow>& schema) {
    schema.Base<GoapAction>().Field("m_targetType", &GoapFollow::m_targetType);
}

GoapFollow::GoapFollow() {
    m_effects.SetValue(GoapConstants::FOLLOW_DONE, true);
    m_rangeDistance = 0.1f;
    m_updatePathDistance = 2;
}

Ref<Player> GoapFollow::SearchCarrier(const Vec3& center) const {
    if (m_targetType == NONE) return nullptr;
    const TeamCompare side =
        m_targetType == FRIEND_WITH_BUCKET ? TeamCompareFunctions::SameTeam : TeamCompareFunctions::NotMyTeam;
    return GoapUtils::SearchClosestCarrier(center, Team(), side, m_player.Get());
}

bool GoapFollow::IsPossibleFrom(const Vec3& center) { return m_targetType == NONE || SearchCarrier(center); }

void GoapFollow::SearchTarget(const Vec3& center) {
    const Ref<Player> carrier = SearchCarrier(center);
    // When nobody is found, m_targetPlayer keeps the earlier carrier, and IsValid goes on judging
    // that one by its bucket.
    if (!carrier) return;
    m_targetPlayer = carrier;
    m_target = carrier->Object();
}

void GoapFollow::UpdateAction() {
    GoapAction::UpdateAction();
    m_done = m_isInRange;
}

bool GoapFollow::IsValid() const {
    return m_targetType == NONE || (m_targetPlayer && m_targetPlayer->BucketEquipped());
}

}  // namespace smudgery

/*
 * Drives a held item from the approach to its use. The two concrete actions supply the target kind
 * and whether the item is lobbed, and their shared base does the rest: it reads the range on
 * start, waits until GoapUse calls it ready, then uses and aims.
 */
#include "bots/actions/GoapUseItem.h"

#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"

namespace smudgery {

using namespace GoapConstants;

static const Registration<GoapUseItem, GoapUseBucketItem> registration;

GoapUseHeldItem::GoapUseHeldItem() {
    m_preconditions.SetValue(ITEM, true);
    m_preconditions.SetValue(CAN_USE_ITEM, true);
}

void GoapUseHeldItem::StartAction() {
    if (m_player->item()) m_rangeDistance = m_player->item()->GetAIRange();
    GoapAction::StartAction();
}

void GoapUseHeldItem::UpdateAction() {
    GoapAction::UpdateAction();
    if (!IsReadyToUse()) return;
    UseItem();
    // A lobbed item needs the target's position, because distance matters; for the others a
    // direction is enough.
    if (m_target && IsLobbed()) {
        AimThrowAt(m_target->Position());
    } else {
        AimAlongTarget();
    }
    m_done = true;
}

bool GoapUseHeldItem::IsValid() const { return m_player->item() && IsTargetStillWanted(); }

void GoapUseItem::Describe(Schema<GoapUseItem>& schema) {
    schema.Base<GoapUse>().Field("m_targetType", &GoapUseItem::m_targetType);
}

bool GoapUseItem::IsLobbed() const { return m_player->item()->AIRangeRequiresAdjusment(); }

Vec3 GoapUseItem::BoardSearchOrigin(const Vec3&) const { return m_player->GetPosition(); }

void GoapUseBucketItem::Describe(Schema<GoapUseBucketItem>& schema) {
    // Kind() casts this value to UseTarget, so the two enums must begin with the same members in
    // the same order; TREE_TO_PAINT, for one, is 5 in both.
    schema.Base<GoapUse>().Field("m_targetType", &GoapUseBucketItem::m_targetType);
}

GoapUseBucketItem::GoapUseBucketItem() {
    m_preconditions.SetValue(ITEM_BUCKET, true);
    m_effects.SetValue(ITEM_BUCKET, false);
}

bool GoapUseBucketItem::IsValid() const { return m_player->BucketEquipped() && GoapUseHeldItem::IsValid(); }

}  // namespace smudgery

#pragma once

#include "bots/actions/GoapUse.h"

namespace smudgery {

/// Walks into the held item's range and uses it; it is done in that frame.
class GoapUseHeldItem : public GoapUse {
public:
    void StartAction() override;
    void UpdateAction() override;
    bool IsValid() const override;

protected:
    GoapUseHeldItem();
    /// Whether the length of the aim sets how far the item goes.
    virtual bool IsLobbed() const = 0;
};

/// Uses whatever item the character holds.
class GoapUseItem : public GoapUseHeldItem {
public:
    using TargetType = UseTarget;

    static void Describe(Schema<GoapUseItem>& schema);

    GoapUseItem() { m_effects.SetValue(GoapConstants::ITEM, false); }

    TargetType m_targetType = TargetType::PLAYER;

private:
    UseTarget Kind() const override { return m_targetType; }
    bool IsLobbed() const override;
    Vec3 BoardSearchOrigin(const Vec3& center) const override;
};

/// Throws the bucket.
class GoapUseBucketItem : public GoapUseHeldItem {
public:
    /// The first few of UseTarget.
    enum class TargetType { NONE, PLAYER, TREE, PLAYER_AROUND_FRIEND, PLAYER_AROUND_TREE, TREE_TO_PAINT };

    static void Describe(Schema<GoapUseBucketItem>& schema);

    GoapUseBucketItem();

    bool IsValid() const override;

    TargetType m_targetType = TargetType::PLAYER;

private:
    UseTarget Kind() const override { return static_cast<UseTarget>(m_targetType); }
    bool Paints() const override { return true; }
    bool IsLobbed() const override { return true; }
};

}  // namespace smudgery

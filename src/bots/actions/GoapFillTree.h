#pragma once

#include "bots/actions/GoapPainting.h"

namespace smudgery {

/// Goes to a free tree area and paints it tile by tile, with the item and the skill as they become ready. It ends by
/// becoming invalid, when the area has an owner.
class GoapFillTree : public GoapPainting {
public:
    /// NONE is any free area.
    enum class TargetType { NONE, TIC_TAC_TOW_WINNING_TREE };

    static void Describe(Schema<GoapFillTree>& schema);

    GoapFillTree();

    bool CheckPreconditions(const GoapWorld& world, bool checkProcedural) override;
    int CalculateCost(const GoapWorld& world, const GoapWorld& expanded) const override;
    void UpdateAction() override;
    bool IsValid() const override;

    TargetType m_targetType = TargetType::NONE;
    /// How near a tile counts as reached.
    float m_approachDistance = 0.4f;

private:
    void SearchTarget(const Vec3& center) override;

    Vec2i OwnTile() const;
    bool ChooseTile();
    /// False once the tile is no longer worth walking to.
    bool WalkToTile();
    void ThrowItemAcross() const;

    bool m_hasTileToPaint = false;
};

}  // namespace smudgery

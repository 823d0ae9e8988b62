#pragma once

#include "bots/actions/GoapPainting.h"

namespace smudgery {

/// Walks onto the nearest tile of a kind. The brush usually gets there first, which drops the plan.
class GoapPaint : public GoapPainting {
public:
    /// The last two lie in the nearest free tree area.
    enum class TileTarget { EMPTY_TILE, OPPONENT_TILE, TREE_TILE, OPPONENT_TREE_TILE };

    static void Describe(Schema<GoapPaint>& schema);

    void UpdateAction() override;
    bool IsValid() const override;

    TileTarget m_targetType = TileTarget::EMPTY_TILE;

private:
    void OnFirstFrame() override;
    void SearchTarget(const Vec3& center) override;
    bool IsPossibleFrom(const Vec3& center) override;

    bool StaysInTreeArea() const;
    TeamCompare WantedOwner() const;
    bool SearchTile(const Vec3& center, Vec2i& tile);
};

}  // namespace smudgery

#pragma once

#include "bots/actions/GoapAction.h"

namespace smudgery {

/// What the actions that paint by walking share: they need a healthy character, and a bucket where only buckets paint.
class GoapPainting : public GoapAction {
protected:
    GoapPainting();
    void OnFirstFrame() override;

    bool CanPaint() const;
    /// The tiles under the brush and those that team-mates are heading for. Good until the next call.
    const std::vector<Vec2i>& TilesToIgnore();

    int m_treeIndex = -1;
    Vec2i m_targetTile{0};

private:
    std::vector<Vec2i> m_tilesToIgnore;
};

}  // namespace smudgery

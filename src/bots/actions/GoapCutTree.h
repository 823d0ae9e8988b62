#pragma once

#include "bots/actions/GoapAction.h"

namespace smudgery {

/// Walks up to the nearest enemy totem and swings the axe. It ends by becoming invalid.
class GoapCutTree : public GoapAction {
public:
    static void Describe(Schema<GoapCutTree>& schema);

    GoapCutTree();

    void UpdateAction() override;
    bool IsValid() const override;

private:
    void SearchTarget(const Vec3& center) override;

    int m_treeIndex = -1;
};

}  // namespace smudgery

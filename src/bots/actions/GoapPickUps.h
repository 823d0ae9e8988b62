#pragma once

#include "bots/actions/GoapAction.h"

namespace smudgery {

/// Walks to the nearest bucket that lies on the level or is in flight.
class GoapPickBucket : public GoapAction {
public:
    static void Describe(Schema<GoapPickBucket>& schema);

    GoapPickBucket();

    void UpdateAction() override;
    bool IsValid() const override;

private:
    void SearchTarget(const Vec3& center) override;
};

/// Walks to the nearest item box.
class GoapPickItem : public GoapAction {
public:
    static void Describe(Schema<GoapPickItem>& schema);

    GoapPickItem();

    void UpdateAction() override;
    bool IsValid() const override;

private:
    void SearchTarget(const Vec3& center) override;
};

}  // namespace smudgery

#pragma once

#include <vector>

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Touch.h"

namespace smudgery {

/// Finds what touches what. It keeps nothing from step to step.
class ContactFinder {
public:
    /// Replaces `touches`, sorted by their keys.
    static void Find(ColliderSet& colliders, std::vector<Touch>& touches);

private:
    static bool ShouldTest(const ColliderSet::Entry& mover, const ColliderSet::Entry& other);
};

}  // namespace smudgery

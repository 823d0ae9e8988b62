#pragma once

#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace smudgery {

/// A set of facts (GoapConstants.h), and where the bot stands while they hold. A fact that is absent is not false.
class GoapWorld {
public:
    void SetValue(int key, bool value);
    bool GetValue(int key, bool fallback) const;
    bool HasValue(int key) const;
    /// Takes over every fact of `other`, and keeps the rest.
    void SetValues(const GoapWorld& other);

    GoapWorld& Clone(GoapWorld& target) const { return target = *this; }
    GoapWorld Clone() const { return *this; }
    void Clean();

    /// Whether every fact of `target` is present here, with the same value. Positions don't matter.
    bool Fulfills(const GoapWorld& target) const;

    Vec3 m_agentPosition;

private:
    /// Flat, so that cloning into a world that has been used before allocates nothing.
    std::vector<std::pair<int, bool>> m_boolValues;
};

}  // namespace smudgery

#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace smudgery {

/// A smooth function through keys of (time, value). It never overshoots a key, is a straight line when it has two,
/// and is level beyond its ends. Authored as `[[0, 0], [0.3, 1.2], [1, 1]]`.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Vec2> keys);

    static Curve Linear() { return Curve({{0, 0}, {1, 1}}); }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return m_keys; }

private:
    float SlopeAt(size_t key) const;

    std::vector<Vec2> m_keys;
};

}  // namespace smudgery

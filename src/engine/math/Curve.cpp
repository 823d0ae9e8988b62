/*
 * Joins neighbouring keys with a cubic whose slope at each key comes from the keys beside it.
 */
#include "engine/math/Curve.h"

namespace smudgery {
namespace {

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

}  // namespace

Curve::Curve(std::vector<Vec2> keys) : m_keys(std::move(keys)) {
    std::ranges::stable_sort(m_keys, {}, [](Vec2 key) { return key.x; });
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // Written as a negation so that a NaN time returns here as well.
    if (!(time > m_keys.front().x)) return m_keys.front().y;
    if (time >= m_keys.back().x) return m_keys.back().y;

    // The last key lies beyond `time`, which ends the loop. Keys at equal times are passed over,
    // so `span` is above 0.
    size_t next = 1;
    while (m_keys[next].x <= time) ++next;
    const Vec2 from = m_keys[next - 1];
    const Vec2 to = m_keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
    return SmoothStep(from.y, to.y, t) + span * t * (1 - t) * bend;
}

// The harmonic mean of the slopes on both sides is what keeps the curve from overshooting.
float Curve::SlopeAt(size_t key) const {
    if (key == 0) return Slope(m_keys[0], m_keys[1]);
    const float before = Slope(m_keys[key - 1], m_keys[key]);
    if (key + 1 == m_keys.size()) return before;
    const float after = Slope(m_keys[key], m_keys[key + 1]);
    // Slopes of 1 and 3 give 1.5; at a peak, or beside a level stretch, the result is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace smudgery

#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace smudgery {

/// A seeded generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : m_state(seed) {}

    uint64_t Bits();
    /// In [0, 1].
    float Value();
    /// In [min, max].
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t m_state;
};

/// The run's generator, seeded by the engine. Purely visual noise keeps a RandomStream of its own, so that it does
/// not change how a match goes.
namespace Random {

RandomStream& Stream();

inline float Value() { return Stream().Value(); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }

/// One element of a list; throws for an empty one.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
}

}  // namespace Random
}  // namespace smudgery

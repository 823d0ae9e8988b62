/*
 * Turns a 64-bit counter into well-mixed bits and shapes those into floats, integers and points,
 * so that equal seeds and equal calls give equal results.
 */
#include "engine/math/Random.h"

namespace smudgery {

// SplitMix64.
uint64_t RandomStream::Bits() {
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr float kLargest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by the largest of them lets 1 itself come
    // up.
    return static_cast<float>(Bits() >> 40) / kLargest;
}

int RandomStream::Range(int min, int max) {
    // An empty range takes no number from the stream.
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius; without the root, points would crowd the middle.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace smudgery

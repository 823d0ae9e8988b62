#pragma once

#include "engine/math/Random.h"

namespace smudgery {

class Playthrough;

/// A player who does anything at all: taps, drags, presses keys and a controller's buttons, types, pauses and resizes
/// at random.
class Monkey {
public:
    /// Seeded from the run's generator, so that one seed gives one rampage.
    explicit Monkey(Playthrough& game) : m_game(game), m_random(Random::Stream().Bits()) {}

    void DoSomething();

private:
    void TapAControl();
    void TapAnywhere();
    void DragAnywhere();
    void PressAKey();
    void PressAPadButton();
    void Type();
    void LeaveForAWhile();
    void Resize();
    void Wait();

    Vec2 AnyPoint();
    const auto& OneOf(const auto& list) { return list[m_random.Range(0, static_cast<int>(std::size(list)))]; }

    Playthrough& m_game;
    RandomStream m_random;
};

}  // namespace smudgery

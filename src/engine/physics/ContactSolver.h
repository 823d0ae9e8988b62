#pragma once

#include <memory>
#include <span>

#include "engine/physics/Touch.h"

namespace smudgery {

/// Changes the velocities of bodies in touch so that they don't pass through each other, and lifts them out of what
/// they have sunk into. It keeps nothing from step to step but its buffers.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    void Solve(std::span<const Touch> touches);

private:
    class Bullet;

    std::unique_ptr<Bullet> m_bullet;
};

}  // namespace smudgery

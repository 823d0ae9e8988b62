#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Projectile;

/// Marks where a projectile will land, until it has.
class ProjectileTarget : public Component {
public:
    Ref<Projectile> m_projectile;

private:
    void OnFrame() override;
};

}  // namespace smudgery

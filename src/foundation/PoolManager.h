#pragma once

#include <memory>
#include <vector>

#include "foundation/Pool.h"

namespace smudgery {

/// The scene's pools, one for each template.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> instance;

    /// The template's pool, which lives as long as the scene; null for a null template. Asking again can raise its
    /// size, allow it to grow and add a callback for later copies, but takes nothing back.
    Pool* GetPool(Ref<SceneObject> prefab, int size = 1, bool canGrow = true, Pool::OnInstance onInstance = {});

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<std::unique_ptr<Pool>> m_pools;
};

}  // namespace smudgery

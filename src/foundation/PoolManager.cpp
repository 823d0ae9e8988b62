/*
 * Finds or makes the one pool of a template, and updates the pools every frame so that returned
 * copies become free again.
 */
#include "foundation/PoolManager.h"

#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<PoolManager> registration;

void PoolManager::OnCreate() { instance = this; }

void PoolManager::OnFrame() {
    for (size_t i = 0; i < m_pools.size(); ++i) m_pools[i]->Update();
}

Pool* PoolManager::GetPool(Ref<SceneObject> prefab, int size, bool canGrow, Pool::OnInstance onInstance) {
    if (!prefab) return nullptr;
    const auto existing = std::ranges::find(m_pools, prefab, &Pool::prefab);
    if (existing == m_pools.end()) {
        // Listed before it is filled, since a new copy may itself ask for this pool.
        Pool* pool = m_pools.emplace_back(std::make_unique<Pool>(prefab, nullptr, 0, canGrow, onInstance)).get();
        pool->Resize(size);
        return pool;
    }
    // Grows before the callback is added, so the callback misses the copies made here: a pool of 3
    // asked for 5 makes 2 without it.
    Pool* pool = existing->get();
    pool->Resize(size);
    pool->canGrow |= canGrow;
    pool->AddOnInstance(std::move(onInstance));
    return pool;
}

}  // namespace smudgery

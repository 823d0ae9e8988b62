#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

/// Ready copies of one template. A copy with a PoolReturn comes back by being deactivated.
class Pool {
public:
    /// Called for every copy that the pool creates, before it is deactivated.
    using OnInstance = std::function<void(Pool& pool, SceneObject& copy)>;

    Pool(Ref<SceneObject> prefab, Ref<SceneObject> parent, int initSize, bool mayGrow, OnInstance onInstance = {});
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// A free copy, still under the container; null when there is none and the pool may not grow.
    Ref<SceneObject> Get(bool activate = true);
    /// Deactivates a handed-out copy; it is free again after the next Update. Anything else is ignored.
    void Return(Ref<SceneObject> go);
    void Update();

    /// Grows the pool to this Size; it never shrinks.
    void Resize(int newSize);
    void AddOnInstance(OnInstance onInstance);

    void Clear() { ClearInstances(); }
    void ClearInstances();
    void ClearFreeInstances();

    /// Free and handed-out copies; those on their way back don't count.
    int Size() const { return static_cast<int>(m_freeObjects.size() + m_notFreeObjects.size()); }
    int NumFreeObjects() const { return static_cast<int>(m_freeObjects.size()); }
    Ref<SceneObject> containerObj() const { return m_containerObj; }
    Ref<SceneObject> prefab() const { return m_prefab; }

    bool canGrow = false;

private:
    friend class PoolReturn;

    void AddCopy();

    Ref<SceneObject> m_containerObj;
    Ref<SceneObject> m_prefab;
    std::deque<Ref<SceneObject>> m_freeObjects;
    std::vector<Ref<SceneObject>> m_notFreeObjects;
    std::vector<Ref<SceneObject>> m_returnObjects;
    std::vector<OnInstance> m_onInstance;
    /// Owns nothing: it lets copies that outlive the pool find out.
    std::shared_ptr<Pool> m_self{this, [](Pool*) {}};
};

/// A free copy of the pool, activated; null when there is no pool, since its template failed to load, or no free copy.
inline Ref<SceneObject> TakeFrom(Pool* pool, bool activate = true) { return pool ? pool->Get(activate) : nullptr; }

/// Hands its object back to the pool it came from when the object is deactivated.
class PoolReturn : public Component {
public:
    /// Null for an object that no living pool made.
    Pool* originPool() const { return m_originPool.lock().get(); }
    void SetOriginPool(Pool& pool) { m_originPool = pool.m_self; }

private:
    void OnDisable() override;

    std::weak_ptr<Pool> m_originPool;
};

}  // namespace smudgery

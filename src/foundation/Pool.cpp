#include "foundation/Pool.h"

#include "engine/assets/Schema.h"

namespace smudgery {
namespace {

template <class List>
void DestroyAll(List& objects) {
    for (const Ref<SceneObject>& object : std::exchange(objects, {})) {
        if (object) object->Destroy();
    }
}

bool IsGone(const Ref<SceneObject>& object) { return !object; }

}  // namespace

static const Registration<PoolReturn> registration;

Pool::Pool(Ref<SceneObject> prefab, Ref<SceneObject> parent, int initSize, bool mayGrow, OnInstance onInstance)
    : m_containerObj(SceneObject::Create("Pool of " + (prefab ? prefab->Name() : "nothing"), parent)),
      m_prefab(prefab) {
    AddOnInstance(std::move(onInstance));
    Resize(initSize);
    canGrow = mayGrow;
}

Ref<SceneObject> Pool::Get(bool activate) {
    std::erase_if(m_freeObjects, IsGone);
    if (m_freeObjects.empty() && canGrow) AddCopy();
    if (m_freeObjects.empty()) return nullptr;

    const Ref<SceneObject> copy = m_freeObjects.front();
    m_freeObjects.pop_front();
    // Handed out before it is activated, so that a copy that at once deactivates itself comes back.
    m_notFreeObjects.push_back(copy);
    if (activate) copy->SetActive(true);
    return copy;
}

void Pool::Return(Ref<SceneObject> go) {
    if (std::erase(m_notFreeObjects, go) == 0 || !go) return;
    m_returnObjects.push_back(go);
    go->SetActive(false);
}

void Pool::Update() {
    std::erase_if(m_notFreeObjects, IsGone);
    for (const Ref<SceneObject>& copy : std::exchange(m_returnObjects, {})) {
        if (!copy) continue;
        copy->SetParent(m_containerObj);
        m_freeObjects.push_back(copy);
    }
}

void Pool::Resize(int newSize) {
    for (int missing = std::max(newSize, 0) - Size(); missing > 0; --missing) AddCopy();
}

void Pool::AddOnInstance(OnInstance onInstance) {
    if (onInstance) m_onInstance.push_back(std::move(onInstance));
}

void Pool::ClearInstances() {
    ClearFreeInstances();
    DestroyAll(m_notFreeObjects);
    DestroyAll(m_returnObjects);
}

void Pool::ClearFreeInstances() { DestroyAll(m_freeObjects); }

void Pool::AddCopy() {
    // A template that failed to load has been reported where it was named; its pool stays empty.
    if (!m_prefab) return;
    Ref<SceneObject> copy;
    try {
        copy = m_prefab->Instantiate(m_containerObj);
        if (const Ref<PoolReturn> poolReturn = copy->Get<PoolReturn>()) poolReturn->SetOriginPool(*this);
        for (const OnInstance& onInstance : std::vector(m_onInstance)) onInstance(*this, *copy);
        copy->SetActive(false);
        m_freeObjects.push_back(copy);
    } catch (const std::exception&) {
        // Callers cope with an empty pool; a half-made copy must not stay in the scene.
        if (copy) copy->DestroyNow();
    }
}

void PoolReturn::OnDisable() {
    if (Pool* pool = originPool()) pool->Return(Object());
}

}  // namespace smudgery

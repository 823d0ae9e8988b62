/*
 * Creates, activates and destroys scene objects, and replaces one scene with another. Destruction
 * goes in stages: Destroy disables whole subtrees, retires their components, expires them and
 * moves them to m_graveyard, and FreeDestroyed releases the memory later. Release and Destroy both
 * collect the affected components first and then have SyncLifecycles make the calls. Scene loads
 * and Quit clear the roots through this same path.
 */
#include "engine/scene/World.h"

#include <malloc.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectFactory.h"
#include "engine/core/RunState.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

namespace smudgery {
namespace {

/// An object's last calls may create objects, whose last calls may create more.
constexpr int kTeardownRounds = 8;
/// Deeper than this, a template must be making copies of itself.
constexpr int kDeepestObject = 100;

// Counts the object and its ancestors, so null gives 0 and a root 1. A parent at depth 99 can
// still take a child, one at depth 100 can't.
int DepthOf(const SceneObject* object) { return object ? 1 + DepthOf(object->Parent().Get()) : 0; }

/// An empty file would open as a blank screen with no way on; a scene that is meant to be empty says `objects: {}`.
bool HoldsObjects(const DataNode& document) { return document.IsMap() && !document.Entries().empty(); }

}  // namespace

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
    if (DepthOf(parent) >= kDeepestObject) throw std::length_error("'" + name + "' is nested too deeply");
    auto object = std::make_unique<SceneObject>(std::move(name));
    object->m_parent = parent;
    return *object->Siblings().emplace_back(std::move(object));
}

SceneObject& World::NewTemplate(std::string name) {
    SceneObject& root = *m_templates.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    root.m_templateRoot = true;
    return root;
}

void World::Release(const std::vector<SceneObject*>& roots) {
    std::vector<Ref<Component>> affected;
    // All roots are let go before any lifecycle call is made, so the first call doesn't find a
    // later root still held.
    for (SceneObject* root : roots) {
        root->m_held = false;
        root->PropagateActive(affected);
    }
    SyncLifecycles(affected);
}

void World::SyncLifecycles(std::vector<Ref<Component>>& components) {
    if (components.empty()) return;
    m_routines.StopOrphans();
    const auto order = [](const Ref<Component>& component) { return component->StepOrder(); };
    // Stable, so components of equal order keep the order they were collected in. The projection
    // dereferences each Ref unchecked, so all must be alive here; the loop below does check, as
    // one call may destroy a component further on.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (const Ref<Component>& component : components) {
        if (component) component->SyncLifecycle();
    }
}

void World::DestroyLater(Referent& target, float delay) {
    m_doomed.push_back({target, Clocks::Current().game + delay});
}

void World::Destroy(const std::vector<SceneObject*>& objects) {
    std::vector<SceneObject*> dying;
    std::vector<Ref<Component>> affected;
    for (SceneObject* object : objects) {
        // Skips duplicates in the list, and objects whose destruction is already under way when
        // one of their last calls asks for it again.
        if (!object->IsAlive() || object->m_dying) continue;
        if (object->IsTemplate()) throw std::logic_error("the template " + object->Path() + " can't be destroyed");
        object->m_dying = object->m_held = true;
        object->PropagateActive(affected);
        dying.push_back(object);
    }
    SyncLifecycles(affected);

    for (SceneObject* object : dying) {
        for (const Ref<Component>& component : object->GetAllInChildren<Component>(Search::All)) {
            if (component) component->Retire();
        }
    }
    for (SceneObject* object : dying) {
        object->ExpireSubtree();
        m_graveyard.push_back(Detach(*object));
    }
}

void World::DestroyComponent(Component& component) {
    component.Retire();
    m_routines.StopAll(component);
    Expire(component);
    auto& components = component.Object().m_components;
    const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    m_graveyard.push_back(std::move(*owner));
    components.erase(owner);
}

void World::DestroyDue() {
    // By index: what the last calls doom goes in the same frame.
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        // A copy, since the calls below may append to m_doomed and so move its elements.
        const Doomed doomed = m_doomed[i];
        if (doomed.time > Clocks::Current().game) continue;
        // Cleared before the attempt, so the entry is dropped at the end even if destroying
        // throws.
        m_doomed[i].target = nullptr;
        try {
            if (const auto object = doomed.target.As<SceneObject>()) Destroy({object.Get()});
            if (const auto component = doomed.target.As<Component>()) DestroyComponent(*component);
        } catch (...) {
            Log::CurrentException();
        }
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.target; });
    FreeDestroyed();
}

std::vector<Ref<SceneObject>> World::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots) roots.emplace_back(*root);
    return roots;
}

void World::LoadRequestedScene() {
    // Emptied before the load, so a scene requested meanwhile is kept for the next call, and a
    // refused one isn't tried again.
    if (const auto name = std::exchange(m_requestedScene, std::nullopt)) LoadScene(*name);
}

bool World::LoadScene(const std::string& name) {
    const DataNode* document = nullptr;
    // The document is checked before anything is destroyed, so a refused scene leaves the current
    // one in place.
    try {
        document = &Assets::Document("scenes", name);
        if (!HoldsObjects(*document)) throw AssetError("scenes/" + name + ".yaml:1: the scene has no objects");
    } catch (const AssetError& error) {
        Assets::Report(error);
        try {
            m_sceneRefused.Emit(name);
        } catch (...) {
            Log::CurrentException("a scene-refused listener");
        }
        return false;
    }

    DestroyRoots(false);
    m_onUnloaded();
    malloc_trim(0);  // Or a small scene would go on holding the memory of the largest before it.
    m_sceneName = name;
    Clocks::Current().sceneLoad = Clocks::Current().game;
    // Scene name and load time are already the new ones when Release makes the first lifecycle
    // calls.
    Release(ObjectFactory::BuildScene(*document));
    try {
        m_sceneLoaded.Emit(name);
    } catch (...) {
        Log::CurrentException("a scene-loaded listener");
    }
    return true;
}

void World::AnnouncePause(bool paused) {
    CallActiveComponents([paused](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
    CallActiveComponents([](Component& component) { component.OnQuit(); });
    // Persistent objects go second, so they are still there during the last calls of the others.
    // Templates can't go through Destroy, which throws for them; clearing their list frees them.
    DestroyRoots(false);
    DestroyRoots(true);
    m_roots.clear();
    m_templates.clear();
}

std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    auto& siblings = object.Siblings();
    const auto position = siblings.begin() + object.SiblingIndex();
    std::unique_ptr<SceneObject> detached = std::move(*position);
    siblings.erase(position);
    return detached;
}

void World::DestroyRoots(bool persistentToo) {
    // Each round gathers the roots anew: if the last calls of A create B, the next round destroys
    // B. The pointers are copied out first because Destroy takes elements from m_roots. With no
    // roots left, a round does nothing.
    for (int round = 0; round < kTeardownRounds; ++round) {
        std::vector<SceneObject*> roots;
        for (const auto& root : m_roots) {
            if (persistentToo || !root->m_persistent) roots.push_back(root.get());
        }
        Destroy(roots);
    }
    FreeDestroyed();
}

// The graveyard is swapped out before it is walked, so anything a destructor adds to it waits for
// the next call.
void World::FreeDestroyed() {
    m_routines.Sweep();
    // In the order of destruction, so a child or a component is freed while its parent or object is still there.
    for (auto& destroyed : std::exchange(m_graveyard, {})) destroyed.reset();
}

// Walks Refs gathered beforehand, as a call may destroy a component further on, whose Ref is then
// null.
template <class Call>
void World::CallActiveComponents(const Call& call) {
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        Component* target = component.Get();
        if (target && target->m_created) target->Guarded([&] { call(*target); });
    }
}

}  // namespace smudgery

#pragma once

#include <functional>
#include <optional>

#include "engine/core/Service.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Signal.h"
#include "engine/scene/StepLists.h"

namespace smudgery {

/// Owns every object of the run and decides when it ends. The game reaches it through Scene, SceneObject and Component.
class World {
public:
    static World& Current() { return Service<World>(); }

    StepLists& Steps() { return m_steps; }
    RoutineScheduler& Routines() { return m_routines; }
    uint64_t NextSerial() { return ++m_serial; }

    /// A new object that is not yet active.
    SceneObject& NewObject(std::string name, SceneObject* parent);
    SceneObject& NewTemplate(std::string name);
    /// Lets subtrees that were held while they were built become active, all together.
    void Release(const std::vector<SceneObject*>& roots);
    /// Makes the lifecycle calls of components whose objects have changed their active state.
    void SyncLifecycles(std::vector<Ref<Component>>& components);

    void DestroyLater(Referent& target, float delay);
    /// Disables all the subtrees before it destroys any, so that they can still use each other meanwhile.
    void Destroy(const std::vector<SceneObject*>& objects);
    /// Destroys what is due, and frees the memory of all that is destroyed.
    void DestroyDue();

    const std::string& SceneName() const { return m_sceneName; }
    std::vector<Ref<SceneObject>> Roots() const;
    void RequestScene(std::string name) { m_requestedScene = std::move(name); }
    void LoadRequestedScene();
    bool LoadScene(const std::string& name);
    Signal<const std::string&>& SceneLoaded() { return m_sceneLoaded; }
    Signal<const std::string&>& SceneRefused() { return m_sceneRefused; }
    void OnUnloaded(std::function<void()> listener) { m_onUnloaded = std::move(listener); }

    void AnnouncePause(bool paused);
    /// Announces the quit and destroys everything.
    void Quit();

private:
    friend class SceneObject;

    struct Doomed {
        Ref<Referent> target;
        double time = 0;
    };

    /// Takes the object out of its parent's list, or out of the roots.
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    static void Expire(Component& component) { component.Expire(); }

    void DestroyComponent(Component& component);
    void DestroyRoots(bool persistentToo);
    void FreeDestroyed();
    template <class Call>
    void CallActiveComponents(const Call& call);

    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<std::unique_ptr<SceneObject>> m_templates;
    std::vector<Doomed> m_doomed;
    /// Destroyed, but possibly still executing.
    std::vector<std::unique_ptr<Referent>> m_graveyard;

    StepLists m_steps;
    RoutineScheduler m_routines;
    uint64_t m_serial = 0;

    std::string m_sceneName;
    std::optional<std::string> m_requestedScene;
    Signal<const std::string&> m_sceneLoaded;
    Signal<const std::string&> m_sceneRefused;
    std::function<void()> m_onUnloaded;
};

}  // namespace smudgery

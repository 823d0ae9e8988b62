/*
 * Gives static access to the scene of the current World, which is looked up on each call, so no
 * state is kept here. Searches by path and by tag share one depth-first walk over the active
 * objects, which ends early when the visitor returns true.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace smudgery {
namespace {

/// Calls `visit` for the active objects, depth first, until it returns true.
template <class Visit>
bool VisitActive(SceneObject& object, const Visit& visit) {
    // Cuts off the whole subtree, as nothing below an inactive object is active.
    if (!object.IsActive()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (VisitActive(object.Child(i), visit)) return true;
    }
    return false;
}

template <class Visit>
void VisitActive(const Visit& visit) {
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (VisitActive(*root, visit)) return;
    }
}

}  // namespace

const std::string& Scene::Name() { return World::Current().SceneName(); }
void Scene::Load(std::string name) { World::Current().RequestScene(std::move(name)); }
bool Scene::LoadNow(const std::string& name) { return World::Current().LoadScene(std::string(name)); }

void Scene::OnLoaded(Component& owner, std::function<void(const std::string& name)> listener) {
    World::Current().SceneLoaded().Connect(owner, std::move(listener));
}

void Scene::OnRefused(Component& owner, std::function<void(const std::string& name)> listener) {
    World::Current().SceneRefused().Connect(owner, std::move(listener));
}

std::vector<Ref<SceneObject>> Scene::Roots() { return World::Current().Roots(); }

Ref<SceneObject> Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    Ref<SceneObject> found;
    VisitActive([&](SceneObject& object) {
        if (object.Name() != path.substr(0, slash)) return false;
        // For "A/B/C" the walk looks for an object named "A" and leaves "B/C" to FindChild, which
        // doesn't test activity, so the result may be inactive.
        found = slash == std::string_view::npos ? Ref<SceneObject>(object) : object.FindChild(path.substr(slash + 1));
        // When the rest of the path isn't found below this object, the walk goes on to the next
        // one of the same name.
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitActive([&](SceneObject& object) {
        if (object.HasTag(tag)) found.emplace_back(object);
        return false;
    });
    return found;
}

}  // namespace smudgery

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"

/// Helpers over the scene graph. A search includes the object it starts from, goes depth first in child order, and
/// visits inactive objects too unless it says otherwise. For a component, pass its Object().
namespace smudgery::GameObjectExt {

void ToggleActive(SceneObject& obj);
/// Names the object "base_n" with the smallest n that no child of its parent has.
void SetUniqueName(SceneObject& obj, std::string_view nameBase);

inline void SetLayer(SceneObject& obj, int layer) { obj.SetLayer(layer); }
void SetLayerRecursively(SceneObject& obj, int layer);
void SetLayerRecursively(SceneObject& obj, std::string_view layerName);

void SetParentAndReset(SceneObject& obj, Ref<SceneObject> parent, const Vec3& localPosition = {},
                       const Quat& localRotation = {}, const Vec3& localScale = Vec3(1));

/// The box around the enabled renderers of the active objects; empty when there is none.
Bounds ComputeRendererBounds(SceneObject& root, bool ignoreParticleSystems);

Ref<SceneObject> FindObjectRecursive(SceneObject& obj, std::string_view name);
Ref<SceneObject> FindObjectRecursivePartialName(SceneObject& obj, std::string_view namePart);
// An object is its own transform.
inline constexpr auto& FindTransformRecursive = FindObjectRecursive;
inline constexpr auto& FindTransformRecursivePartialName = FindObjectRecursivePartialName;

std::vector<Ref<SceneObject>> FindAllGameObjects(bool includeInactive);
void FindAllGameObjectsInParent(SceneObject& parent, std::vector<Ref<SceneObject>>& list, bool includeInactive,
                                bool includeParent);

// These keep the child's world pose, and fail an assertion for a name that is not found below `root`.
void ReparentChild(SceneObject& root, std::string_view childName, std::string_view newParentName);
void ReparentChild(SceneObject& root, std::string_view childName, SceneObject& newParent);
void ReparentChild(SceneObject& root, SceneObject& child, std::string_view newParentName);

/// The names from the root down, joined by '/'; of a very deep object only the nearest ancestors.
std::string GetHierarchyPath(const Component& component);

namespace detail {

template <class T>
Ref<T> FirstOnObjectNamed(const std::vector<Ref<T>>& components, std::string_view name) {
    for (const Ref<T>& component : components) {
        if (name.empty() || component->Object().Name() == name) return component;
    }
    return nullptr;
}

}  // namespace detail

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive) {
    return Scene::FindAll<T>(includeInactive ? Search::All : Search::Active);
}

/// With a name, only on an object of that name.
template <class T>
Ref<T> FindComponent(bool includeInactive, std::string_view name = {}) {
    return detail::FirstOnObjectNamed(FindObjectsOfType<T>(includeInactive), name);
}

template <class T>
std::vector<Ref<T>> FindComponentsRecursive(const SceneObject& obj) {
    return obj.GetAllInChildren<T>(Search::All);
}

/// With a name, only on an object of that name.
template <class T>
Ref<T> FindComponentRecursive(const SceneObject& obj, std::string_view objName = {}) {
    return detail::FirstOnObjectNamed(FindComponentsRecursive<T>(obj), objName);
}

template <class T>
Ref<T> FindComponentInParents(const SceneObject& obj) {
    return obj.GetInParents<T>();
}

template <class T>
T& ForceGetComponent(SceneObject& obj) {
    T* existing = obj.Find<T>();
    return existing ? *existing : obj.Add<T>();
}

template <class T>
void DisableComponent(const SceneObject& obj) {
    if (T* component = obj.Find<T>()) component->SetEnabled(false);
}

/// The shallowest T: on the object, on any of its children, or else on an active descendant.
template <class T>
Ref<T> GetFirstComponentInChildren(const SceneObject& obj) {
    if (const Ref<T> own = obj.Get<T>()) return own;
    std::vector<Ref<SceneObject>> queue = obj.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        const SceneObject& next = *queue[i];
        if (const Ref<T> found = next.Get<T>()) return found;
        for (const Ref<SceneObject>& child : next.Children()) {
            if (child->IsActive()) queue.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace smudgery::GameObjectExt

namespace smudgery::TransformExtensions {

/// Sets the layer of the whole subtree.
inline void SetLayer(SceneObject& trans, int layer) { GameObjectExt::SetLayerRecursively(trans, layer); }

}  // namespace smudgery::TransformExtensions

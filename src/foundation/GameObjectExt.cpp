/*
 * Searches, changes and moves objects by walking the scene graph through their children. The two
 * name searches share FindFirst and differ only in the test they hand it. The ReparentChild
 * overloads turn names into objects through Require, so a name they are given has to exist.
 */
#include "foundation/GameObjectExt.h"

#include <fmt/core.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "foundation/debug/Debug.h"

namespace smudgery::GameObjectExt {
namespace {

constexpr int kMostAncestorsInPath = 50;

// Tests the object itself and then each child's whole subtree in turn, so a deep match under the
// first child wins over the second child itself.
template <class Test>
Ref<SceneObject> FindFirst(SceneObject& obj, const Test& matches) {
    if (matches(obj.Name())) return obj;
    for (int i = 0; i < obj.ChildCount(); ++i) {
        if (const Ref<SceneObject> found = FindFirst(obj.Child(i), matches)) return found;
    }
    return nullptr;
}

SceneObject& Require(SceneObject& root, std::string_view name) {
    const Ref<SceneObject> found = FindObjectRecursive(root, name);
    Debug::Assert(static_cast<bool>(found));
    return *found;
}

}  // namespace

void ToggleActive(SceneObject& obj) { obj.SetActive(!obj.IsActiveSelf()); }

// Trailing underscores go first, so "Tree_" gives "Tree_0" and not "Tree__0". With siblings Tree_0
// and Tree_2 the result is Tree_1. Under a parent the object's own present name counts as taken
// too, so a lone Tree_0 becomes Tree_1.
void SetUniqueName(SceneObject& obj, std::string_view nameBase) {
    while (nameBase.ends_with('_')) nameBase.remove_suffix(1);
    const std::vector<Ref<SceneObject>> siblings = obj.Parent() ? obj.Parent()->Children() : Scene::Roots();
    for (int n = 0;; ++n) {
        const std::string name = fmt::format("{}_{}", nameBase, n);
        if (std::ranges::none_of(siblings, [&](const Ref<SceneObject>& other) { return other->Name() == name; })) {
            return obj.SetName(name);
        }
    }
}

void SetLayerRecursively(SceneObject& obj, int layer) {
    obj.SetLayer(layer);
    for (const Ref<SceneObject>& child : obj.Children()) SetLayerRecursively(*child, layer);
}

void SetLayerRecursively(SceneObject& obj, std::string_view layerName) {
    SetLayerRecursively(obj, Layers::Index(layerName));
}

void SetParentAndReset(SceneObject& obj, Ref<SceneObject> parent, const Vec3& localPosition, const Quat& localRotation,
                       const Vec3& localScale) {
    // The parent comes first, so that the pose set below is relative to the new one.
    obj.SetParent(parent, Keep::Local);
    obj.SetLocalPosition(localPosition);
    obj.SetLocalRotation(localRotation);
    obj.SetLocalScale(localScale);
}

Bounds ComputeRendererBounds(SceneObject& root, bool ignoreParticleSystems) {
    // Starts without a box and takes the first renderer's, since growing a default box could draw
    // in space that no renderer covers.
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || (ignoreParticleSystems && renderer->Get<ParticleSystem>())) continue;
        if (!bounds) bounds = renderer->WorldBounds();
        bounds->Include(renderer->WorldBounds());
    }
    return bounds.value_or(Bounds{});
}

Ref<SceneObject> FindObjectRecursive(SceneObject& obj, std::string_view name) {
    return FindFirst(obj, [&](const std::string& candidate) { return candidate == name; });
}

Ref<SceneObject> FindObjectRecursivePartialName(SceneObject& obj, std::string_view namePart) {
    return FindFirst(obj, [&](const std::string& candidate) { return candidate.find(namePart) != std::string::npos; });
}

std::vector<Ref<SceneObject>> FindAllGameObjects(bool includeInactive) {
    std::vector<Ref<SceneObject>> list;
    for (const Ref<SceneObject>& root : Scene::Roots()) FindAllGameObjectsInParent(*root, list, includeInactive, true);
    return list;
}

void FindAllGameObjectsInParent(SceneObject& parent, std::vector<Ref<SceneObject>>& list, bool includeInactive,
                                bool includeParent) {
    // Ends the walk for the whole subtree, even when the parent itself was not to be listed.
    if (!includeInactive && !parent.IsActive()) return;
    if (includeParent) list.emplace_back(parent);
    for (const Ref<SceneObject>& child : parent.Children()) {
        FindAllGameObjectsInParent(*child, list, includeInactive, true);
    }
}

void ReparentChild(SceneObject& root, std::string_view childName, std::string_view newParentName) {
    // Both names are looked up before anything moves, and each gives the first match from the
    // root, which may be the root itself.
    Require(root, childName).SetParent(Require(root, newParentName));
}

void ReparentChild(SceneObject& root, std::string_view childName, SceneObject& newParent) {
    Require(root, childName).SetParent(newParent);
}

void ReparentChild(SceneObject& root, SceneObject& child, std::string_view newParentName) {
    child.SetParent(Require(root, newParentName));
}

std::string GetHierarchyPath(const Component& component) {
    std::string path = component.Object().Name();
    Ref<SceneObject> ancestor = component.Object().Parent();
    // Puts each ancestor in front: "C", then "B/C", then "A/B/C". The limit counts ancestors only,
    // so a path holds at most 51 names.
    for (int count = 0; ancestor && count < kMostAncestorsInPath; ++count, ancestor = ancestor->Parent()) {
        path = ancestor->Name() + '/' + path;
    }
    return path;
}

}  // namespace smudgery::GameObjectExt

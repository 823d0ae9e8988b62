#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// The open scene, together with the persistent objects.
namespace smudgery::Scene {

/// Empty before the first load.
const std::string& Name();

/// Replaces the scene when this frame ends. A scene that is missing or can't be parsed is reported and changes nothing.
void Load(std::string name);
/// The same at once, for use between frames. False when the scene could not be opened.
bool LoadNow(const std::string& name);

/// Calls `listener` after each new scene's OnCreate calls and before its first frames, for as long as `owner` lives.
void OnLoaded(Component& owner, std::function<void(const std::string& name)> listener);
/// Calls `listener` when a scene that was asked for could not be opened, so the open one stays; while `owner` lives.
void OnRefused(Component& owner, std::function<void(const std::string& name)> listener);

std::vector<Ref<SceneObject>> Roots();

/// The first active object of that name, depth first; "A/B" goes on to its child.
Ref<SceneObject> Find(std::string_view path);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        const auto below = root->GetAllInChildren<T>(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::Active) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        if (const Ref<T> found = root->GetInChildren<T>(search)) return found;
    }
    return nullptr;
}

}  // namespace smudgery::Scene

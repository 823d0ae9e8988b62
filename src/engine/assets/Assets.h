#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Schema.h"

namespace smudgery {

/// Authored files by resource path: the path below one of the asset folder's subfolders, without the extension.
/// Everything is read once and kept for the run.
namespace Assets {

/// The content of a file given with its subfolder and extension ("icons/trophy.svg"); nothing when it is missing.
/// Throws AssetError when it can't be read, or when a folder has its name.
std::optional<std::string> ReadText(const std::string& file);
/// The same, for a file that the game asks for by name and can't do without: throws AssetError when it is missing.
std::string RequireText(const std::string& file);

/// The resource paths of all files in a subfolder, at any depth, that have this extension (".yaml"); sorted.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

/// Whether the file is there, or a folder of its name, which reading it names as the fault.
bool Exists(const std::string& folder, const std::string& path);

/// The YAML file `folder/path.yaml`, laid over its `base` and `include` files. Throws AssetError.
const DataNode& Document(const std::string& folder, const std::string& path);

/// The template `templates/path.yaml`. Null, with a logged error, when it is missing or broken.
Ref<SceneObject> Template(const std::string& path);

/// Logs a mistake in authored data, once a run however often it is met: a broken file that many others build on is
/// one mistake.
void Report(const std::exception& error);

/// The names that Scene::Load accepts: the files in `scenes/` whose names begin with "SC_".
std::vector<std::string> SceneNames();

namespace detail {

using Loader = std::shared_ptr<void> (*)(const DataNode& document);
void* LoadOnce(const std::type_info& type, const std::string& folder, const std::string& path, Loader load);

template <class T>
std::string FolderOf() {
    if constexpr (requires { T::kAssetFolder; }) {
        return T::kAssetFolder;
    } else {
        return "data";
    }
}

}  // namespace detail

/// The data asset of that resource path, from `data/` or from the folder that `T::kAssetFolder` names. Null, with an
/// error logged once, when it is missing or broken.
template <class T>
T* Load(const std::string& path) {
    const detail::Loader load = [](const DataNode& document) -> std::shared_ptr<void> {
        auto asset = std::make_shared<T>();
        Read(document, *asset, ReadContext{});
        return asset;
    };
    return static_cast<T*>(detail::LoadOnce(typeid(T), detail::FolderOf<T>(), path, load));
}

/// Load for an asset that the caller can't do without: throws AssetError in place of returning null.
template <class T>
T& Require(const std::string& path) {
    T* asset = Load<T>(path);
    if (!asset) throw AssetError("the asset '" + path + "' is missing or broken");
    return *asset;
}

/// Load for an asset that the game can run without: a default-made one stands in for it.
template <class T>
const T& LoadOrDefault(const std::string& path) {
    static const T kDefault;
    const T* asset = Load<T>(path);
    return asset ? *asset : kDefault;
}

}  // namespace Assets

/// A field of type `const T*` names a data asset by its resource path.
template <class T>
void Read(const DataNode& node, const T*& asset, const ReadContext&) {
    asset = nullptr;
    if (node.IsNull()) return;
    if (!Assets::Exists(Assets::detail::FolderOf<T>(), node.Text())) node.Fail("unknown asset '" + node.Text() + "'");
    asset = Assets::Load<T>(node.Text());
}

}  // namespace smudgery

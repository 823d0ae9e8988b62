/*
 * Finds authored files in the asset folders and keeps what is made from them, so that later
 * requests get the same object. Text and listings go to the disk on each call, while documents,
 * templates and data assets go through one AssetCache service. Template and LoadOnce enter a path
 * in the cache before building it, and turn an AssetError into a report that is logged once.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <set>
#include <typeindex>

#include "engine/assets/DocumentComposer.h"
#include "engine/assets/ObjectFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace smudgery {
namespace {

namespace fs = std::filesystem;

/// A failure is kept as null, so that it is reported once.
struct AssetCache {
    DocumentComposer documents;
    std::map<std::string, Ref<SceneObject>> templates;
    // Keyed by type as well as path, so one path read as two types gives two assets.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> data;
    std::set<std::string> reported;
};

/// The file in the first asset folder that has it. Failing that, whatever else has its name in one of them (a folder,
/// say), so that reading it tells what stands in the file's place rather than that there is none.
std::optional<fs::path> Locate(const std::string& file) {
    std::optional<fs::path> other;
    // Earlier folders win, so a file in the first hides one of the same name in the second.
    // Something that isn't a file doesn't end the search, since a later folder may hold the real
    // one.
    for (const std::string& folder : Engine::Options().assetFolders) {
        std::error_code error;
        fs::path path = folder + "/" + file;
        const fs::file_status status = fs::status(path, error);
        if (fs::is_regular_file(status)) return path;
        if (!other && fs::exists(status)) other = std::move(path);
    }
    return other;
}

}  // namespace

std::optional<std::string> Assets::ReadText(const std::string& file) {
    const std::optional<fs::path> path = Locate(file);
    if (!path) return std::nullopt;
    std::error_code unused;
    if (!fs::is_regular_file(*path, unused)) {
        const char* kind = fs::is_directory(*path, unused) ? "a folder" : "something other than a file";
        throw AssetError(fmt::format("{}:1: {} stands in the file's place", file, kind));
    }
    try {
        return ReadFile(*path);
    } catch (const std::system_error& error) {
        throw AssetError(file + ": " + error.code().message());
    }
}

std::string Assets::RequireText(const std::string& file) {
    std::optional<std::string> text = ReadText(file);
    if (!text) throw AssetError(file + ": the file is missing; the game asks for it by this name");
    return std::move(*text);
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) {
    // The set sorts the paths and merges a file found in several asset folders into one entry.
    std::set<std::string> paths;
    for (const std::string& assetFolder : Engine::Options().assetFolders) {
        const fs::path root = fs::path(assetFolder) / folder;
        std::error_code error;
        // Where an asset folder lacks this subfolder, the error code is set and the loop has
        // nothing to visit, in place of an exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error)) {
            if (entry.path().extension() != extension) continue;
            // Relative to the subfolder, with forward slashes: "scenes/old/SC_A.yaml" listed from
            // "scenes" becomes "old/SC_A".
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

bool Assets::Exists(const std::string& folder, const std::string& path) {
    return Locate(folder + "/" + path + ".yaml").has_value();
}

const DataNode& Assets::Document(const std::string& folder, const std::string& path) {
    return Service<AssetCache>().documents.Compose(folder, path);
}

Ref<SceneObject> Assets::Template(const std::string& path) {
    // Building may call Template for other paths. Insertions leave iterators into a std::map
    // valid, so the entry can still be used afterwards.
    const auto [entry, isNew] = Service<AssetCache>().templates.try_emplace(path);
    if (!isNew) return entry->second;
    try {
        const DataNode& document = Document("templates", path);
        // Entered before it is built, so that templates can refer to each other.
        entry->second = World::Current().NewTemplate(fs::path(path).filename());
        ObjectFactory::BuildTemplate(*entry->second, document);
    } catch (const AssetError& error) {
        Report(error);
    }
    return entry->second;
}

void Assets::Report(const std::exception& error) {
    // The message text is the identity: the same mistake met through two files is logged once if
    // its wording is the same.
    if (Service<AssetCache>().reported.insert(error.what()).second) Log::Error("{}", error.what());
}

std::vector<std::string> Assets::SceneNames() {
    std::vector<std::string> names = List("scenes", ".yaml");
    // Tests the whole resource path, so a scene in a deeper folder, such as "old/SC_A", is left
    // out.
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("SC_"); });
    return names;
}

void* Assets::detail::LoadOnce(const std::type_info& type, const std::string& folder, const std::string& path,
                               Loader load) {
    // The folder isn't part of the key, since Load derives it from the type. The entry is null
    // until the load returns, so an asset that refers back to itself gets null for that reference,
    // and a failed one stays null without another try.
    const auto [entry, isNew] = Service<AssetCache>().data.try_emplace({type, path});
    try {
        if (isNew) entry->second = load(Document(folder, path));
    } catch (const AssetError& error) {
        Report(error);
    }
    return entry->second.get();
}

}  // namespace smudgery

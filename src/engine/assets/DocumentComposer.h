#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"

namespace smudgery {

/// "Eye" for the key "Eye#2".
inline std::string_view WithoutSuffix(std::string_view key) { return key.substr(0, key.find('#')); }

/// Resolves `base`, `include`, `params`, `with` and `set` (docs/authoring.md), so that readers see plain data.
/// A scene's `objects` come out as `children`, which gives scenes and templates one shape.
class DocumentComposer {
public:
    /// Throws AssetError.
    const DataNode& Compose(const std::string& folder, const std::string& path);

private:
    const DataNode& Parsed(const std::string& file);
    /// The file with `arguments` in place of its parameters; the names of those it declares are added to `declared`.
    DataNode ComposeFile(const std::string& folder, const std::string& path, const DataNode& arguments,
                         std::set<std::string>& declared);
    /// Lays the files that `body` builds on over `under`, and `body` over those.
    DataNode LayBody(DataNode under, const DataNode& body, const std::string& folder);
    DataNode LayBases(DataNode under, const DataNode& body, const std::string& folder);
    DataNode LayChild(DataNode children, const DataNode& name, const DataNode& body);
    /// Applies one entry of a `set` below `object`; `path` is what remains of its key.
    DataNode ApplyChange(DataNode object, std::string_view path, const DataNode::Entry& change);

    std::map<std::string, DataNode> m_parsed;
    std::map<std::string, DataNode> m_composed;
    /// The files being composed, outermost first.
    std::vector<std::string> m_open;
};

}  // namespace smudgery

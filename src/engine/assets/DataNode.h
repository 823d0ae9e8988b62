#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace smudgery {

/// A mistake in authored data. Its text names the file, the line and the word.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of authored data that knows where it was written. Copies are cheap and independent.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    DataNode() = default;
    /// A scalar that was written nowhere.
    explicit DataNode(std::string text);

    /// Parses YAML. Throws AssetError.
    static DataNode Parse(const std::string& text, const std::string& fileName);

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }

    // Each of these three throws AssetError for a node of another kind. A null node is an empty list or map.
    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    /// In the order written.
    const std::vector<Entry>& Entries() const;

    /// The items of a list, or else the node itself as the only one.
    std::vector<DataNode> OneOrMany() const;

    /// Null when this is no map or lacks the key.
    const DataNode* Find(std::string_view key) const;

    // Changes to a map; a null node becomes one.
    void Set(const DataNode& key, DataNode value);
    void Erase(std::string_view key);

    // New nodes that count as written where this one was.
    DataNode WithText(std::string text) const;
    DataNode WithItems(std::vector<DataNode> items) const;
    DataNode WithEntries(std::vector<Entry> entries) const;

    /// "file:line".
    std::string Where() const;
    /// Throws an AssetError of the form "file:line: message".
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class YamlReader;
    struct Content;

    void Expect(Kind kind) const;

    std::shared_ptr<const Content> m_content;
    std::shared_ptr<const std::string> m_file;
    int m_line = 0;
    Kind m_kind = Kind::Null;
};

struct DataNode::Entry {
    DataNode key;
    DataNode value;
};

}  // namespace smudgery

/*
 * Turns YAML text into a tree of nodes that each remember their file and line. Parse has yaml-cpp
 * load the first document, converts it recursively, and then makes sure that no second document
 * follows. A node points to constant content, so copies share it, and every change builds new
 * content instead of touching what others still see. The typed accessors check the kind first and
 * throw an AssetError that carries the node's position.
 */
#include "engine/assets/DataNode.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <variant>

namespace smudgery {

// The alternative held has to match the node's kind, so the With functions set both together. A
// null node has no content at all, and must not be dereferenced.
struct DataNode::Content {
    std::variant<std::string, std::vector<DataNode>, std::vector<Entry>> value;
};

/// Turns yaml-cpp's nodes into ours.
class YamlReader {
public:
    // One reader serves one Parse: its nodes share a single copy of the file name, and the node
    // count runs across the whole conversion.
    explicit YamlReader(const std::string& fileName) : m_file(std::make_shared<const std::string>(fileName)) {}

    DataNode Convert(const YAML::Node& yaml, int depth = 0) {
        DataNode node;
        node.m_file = m_file;
        node.m_line = std::max(1, yaml.Mark().line + 1);
        // An alias may contain itself, or multiply without bound.
        if (depth > kDeepest || ++m_nodes > kMostNodes) node.Fail("the data is nested too deeply or too large");

        if (yaml.IsScalar()) return node.WithText(yaml.Scalar());
        if (yaml.IsSequence()) return node.WithItems(ConvertItems(yaml, depth + 1));
        if (yaml.IsMap()) return node.WithEntries(ConvertEntries(yaml, depth + 1));
        // Null and undefined nodes, such as the value of a bare `speed:`, keep the default kind.
        return node;
    }

private:
    static constexpr int kDeepest = 100;
    // Counts nodes as visited, not as written, because an alias is converted again at each use.
    // Six levels of lists, each holding ten aliases to the next, would come to 1,111,111 nodes and
    // fail.
    static constexpr int kMostNodes = 1'000'000;

    std::vector<DataNode> ConvertItems(const YAML::Node& yaml, int depth) {
        std::vector<DataNode> items;
        items.reserve(yaml.size());
        for (const YAML::Node& item : yaml) items.push_back(Convert(item, depth));
        return items;
    }

    std::vector<DataNode::Entry> ConvertEntries(const YAML::Node& yaml, int depth) {
        std::vector<DataNode::Entry> entries;
        entries.reserve(yaml.size());
        for (const auto& pair : yaml) {
            const DataNode key = Convert(pair.first, depth);
            const std::string& name = key.Text();
            // Keys are compared by text, so 1 and "1" are the same key. A key that is a list, a
            // map or null has already failed in Text().
            if (std::ranges::any_of(entries, [&](const auto& entry) { return entry.key.Text() == name; })) {
                key.Fail("'" + name + "' is given twice");
            }
            DataNode value = Convert(pair.second, depth);
            // A missing value takes the line of its key, so that an error about it points at the
            // text the writer can see.
            if (value.IsNull()) value.m_line = key.m_line;
            entries.push_back({key, std::move(value)});
        }
        return entries;
    }

    std::shared_ptr<const std::string> m_file;
    int m_nodes = 0;
};

namespace {

/// Notes the line where each document of a stream begins, and nothing else.
class DocumentStarts : public YAML::EventHandler {
public:
    std::vector<int> lines;

    void OnDocumentStart(const YAML::Mark& mark) override { lines.push_back(mark.line + 1); }
    // The remaining handlers are pure virtual in yaml-cpp, so they have to be defined.
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}
};

/// The line where a second document begins, if the text holds one. Loading reads only the first, and would drop the
/// rest without a word.
std::optional<int> SecondDocumentLine(const std::string& text) {
    // Another document begins only after a line that starts with a marker; most files have none, and are read once.
    const auto hasLine = [&](const std::string& start) {
        // The first test covers the first line, the second all later ones. A match proves nothing
        // yet, since a file may open with a lone "---"; the parse below decides.
        return text.starts_with(start) || text.find("\n" + start) != std::string::npos;
    };
    if (!hasLine("---") && !hasLine("...")) return std::nullopt;
    std::istringstream stream(text);
    YAML::Parser parser(stream);
    DocumentStarts starts;
    try {
        // Stops at the second start. For "a: 1", "---", "b: 2" on three lines the starts are 1 and
        // 2, and the result is 2.
        while (starts.lines.size() < 2 && parser.HandleNextDocument(starts)) {
        }
    } catch (const YAML::Exception&) {
        // A mistake inside the second document, such as an alias to an anchor of the first, comes after its start.
    }
    return starts.lines.size() > 1 ? std::optional(starts.lines[1]) : std::nullopt;
}

}  // namespace

DataNode::DataNode(std::string text) : DataNode(DataNode().WithText(std::move(text))) {}

DataNode DataNode::Parse(const std::string& text, const std::string& fileName) {
    try {
        // Conversion runs first, so a mistake in the first document is reported ahead of a second
        // one. An AssetError is no YAML::Exception and passes the handler below with its own
        // position intact.
        DataNode document = YamlReader(fileName).Convert(YAML::Load(text));
        if (const std::optional<int> line = SecondDocumentLine(text)) {
            throw AssetError(
                fmt::format("{}:{}: a second document begins here, and a file holds only one", fileName, *line));
        }
        return document;
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", fileName, std::max(1, error.mark.line + 1), error.msg));
    }
}

// The reference points into shared content and lasts only while some node still holds that
// content. Unlike Items and Entries, this makes no exception for null.
const std::string& DataNode::Text() const {
    Expect(Kind::Scalar);
    return std::get<std::string>(m_content->value);
}

const std::vector<DataNode>& DataNode::Items() const {
    // A null node has no content to refer to, so the returned reference needs an empty list that
    // outlives the call.
    static const std::vector<DataNode> none;
    if (IsNull()) return none;
    Expect(Kind::List);
    return std::get<std::vector<DataNode>>(m_content->value);
}

const std::vector<DataNode::Entry>& DataNode::Entries() const {
    static const std::vector<Entry> none;
    if (IsNull()) return none;
    Expect(Kind::Map);
    return std::get<std::vector<Entry>>(m_content->value);
}

// `base: a` gives one node, `base: [a, b]` two, and a null node none. A map comes back as the
// single item.
std::vector<DataNode> DataNode::OneOrMany() const { return IsList() || IsNull() ? Items() : std::vector{*this}; }

// Searches linearly. The pointer leads into shared content, so a Set or Erase on this node may
// leave it dangling.
const DataNode* DataNode::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Entry& entry : Entries()) {
        if (entry.key.Text() == key) return &entry.value;
    }
    return nullptr;
}

// Works on a copy of the entries, so nodes that shared the old content don't notice. A scalar or
// list throws in Entries(). A node without a file takes over the position of the key.
void DataNode::Set(const DataNode& key, DataNode value) {
    std::vector<Entry> entries = Entries();
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.key.Text() == key.Text(); });
    if (found == entries.end()) {
        entries.push_back({key, std::move(value)});
    } else {
        // Only the value is replaced: the entry keeps its place in the order, and its key keeps
        // the line where it was first written.
        found->value = std::move(value);
    }
    *this = (m_file ? *this : key).WithEntries(std::move(entries));
}

// An absent key is ignored, so a caller that minds must look first. Erasing the last entry leaves
// an empty map, not a null node.
void DataNode::Erase(std::string_view key) {
    if (!Find(key)) return;
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) { return entry.key.Text() == key; });
    *this = WithEntries(std::move(entries));
}

// Copying this node carries over its file and line; the content pointer is then swapped, which
// leaves the original as it was.
DataNode DataNode::WithText(std::string text) const {
    DataNode node = *this;
    node.m_kind = Kind::Scalar;
    node.m_content = std::make_shared<const Content>(std::move(text));
    return node;
}

DataNode DataNode::WithItems(std::vector<DataNode> items) const {
    DataNode node = *this;
    node.m_kind = Kind::List;
    node.m_content = std::make_shared<const Content>(std::move(items));
    return node;
}

DataNode DataNode::WithEntries(std::vector<Entry> entries) const {
    DataNode node = *this;
    node.m_kind = Kind::Map;
    node.m_content = std::make_shared<const Content>(std::move(entries));
    return node;
}

std::string DataNode::Where() const { return m_file ? fmt::format("{}:{}", *m_file, m_line) : "code"; }

void DataNode::Fail(std::string_view message) const { throw AssetError(fmt::format("{}: {}", Where(), message)); }

void DataNode::Expect(Kind kind) const {
    if (m_kind == kind) return;
    constexpr std::array kNames{"nothing", "a value", "a list", "a map"};
    const std::string found = IsScalar() ? "'" + Text() + "'" : kNames[static_cast<size_t>(m_kind)];
    Fail(fmt::format("expected {}, found {}", kNames[static_cast<size_t>(kind)], found));
}

}  // namespace smudgery

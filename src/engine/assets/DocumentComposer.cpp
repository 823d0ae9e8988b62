/*
 * Composes a document in layers: first the files it builds on, then its own entries, and last the
 * changes under `set`. ComposeFile fills in the parameters and hands the body to LayBody, whose
 * LayBases comes back to Compose or ComposeFile for each file named, until one names no other. The
 * stack of open files stops a file from building on itself. Parsed files and results composed
 * without arguments are cached, and merging can't alter them, because nodes never change shared
 * content.
 */
#include "engine/assets/DocumentComposer.h"

#include <cctype>

#include "engine/assets/Assets.h"

namespace smudgery {
namespace {

// The result is also the key of both caches and of the stack of open files, so all of them must
// get it from here.
std::string FileOf(const std::string& folder, const std::string& path) { return folder + "/" + path + ".yaml"; }

// A missing key and an empty value both come out as a null node, which callers can iterate as an
// empty list or map.
DataNode ValueOf(const DataNode& map, std::string_view key) {
    const DataNode* value = map.Find(key);
    return value ? *value : DataNode();
}

bool IsRemoval(const DataNode& node) { return node.IsScalar() && node.Text() == "remove"; }

DataNode Merge(DataNode under, const DataNode& over);

void MergeEntry(DataNode& map, const DataNode& key, const DataNode& value) {
    if (!IsRemoval(value)) return map.Set(key, Merge(ValueOf(map, key.Text()), value));
    // Erase ignores an absent key, so a misspelt removal has to be caught here.
    if (!map.Find(key.Text())) key.Fail("there is no '" + key.Text() + "' to remove");
    map.Erase(key.Text());
}

// Maps merge key by key, while a scalar or list replaces what was there. {a: 1, b: {c: 2, d: 3}}
// under {b: {c: 5}} gives {a: 1, b: {c: 5, d: 3}}. A null `over` leaves a map unchanged.
DataNode Merge(DataNode under, const DataNode& over) {
    if (!under.IsMap() || over.IsScalar() || over.IsList()) return over;
    for (const auto& [key, value] : over.Entries()) MergeEntry(under, key, value);
    return under;
}

/// Nothing where `node` has no "$name" in it, so that unchanged data stays shared.
std::optional<DataNode> Substitute(const DataNode& node, const DataNode& values) {
    bool changed = false;
    const auto update = [&](DataNode& inner) {
        if (const auto substituted = Substitute(inner, values)) {
            inner = *substituted;
            changed = true;
        }
    };
    if (node.IsList()) {
        std::vector<DataNode> items = node.Items();
        for (DataNode& item : items) update(item);
        if (changed) return node.WithItems(std::move(items));
    } else if (node.IsMap()) {
        std::vector<DataNode::Entry> entries = node.Entries();
        // Only values are substituted; keys stay as written.
        for (DataNode::Entry& entry : entries) update(entry.value);
        if (changed) return node.WithEntries(std::move(entries));
    } else if (node.IsScalar() && node.Text().starts_with('$') &&
               std::isalpha(static_cast<unsigned char>(node.Text()[1]))) {
        // The name is the whole rest of the scalar, so "$size" is replaced but "big $size" is not,
        // and "$5" stays text because a letter must follow.
        const DataNode* value = values.Find(std::string_view(node.Text()).substr(1));
        if (!value) node.Fail("unknown parameter '" + node.Text() + "'");
        // The value may be a list or map, and it keeps its own line, so later errors point to
        // where it was written.
        return *value;
    }
    return std::nullopt;
}

/// The keys that lead from `object` to its nearest descendant of that name; empty when it has none.
std::vector<DataNode> RouteTo(const DataNode& object, std::string_view name) {
    std::vector<std::pair<const DataNode*, std::vector<DataNode>>> queue{{&object, {}}};
    // Goes by index because the loop appends to the queue, which may move its elements. Going
    // level by level finds the nearest match: with X at A/B/X and at C/X, the route is C, X. On
    // one level, the first in queue order wins.
    for (size_t i = 0; i < queue.size(); ++i) {
        const DataNode* children = queue[i].first->Find("children");
        if (!children) continue;
        for (const auto& [key, child] : children->Entries()) {
            std::vector<DataNode> route = queue[i].second;
            route.push_back(key);
            if (key.Text() == name) return route;
            queue.emplace_back(&child, std::move(route));
        }
    }
    return {};
}

using ChildrenChange = std::function<DataNode(DataNode children, const DataNode& key)>;

/// `object` after `change` has been made to the children among which `route` ends.
DataNode ChangeAlong(DataNode object, std::span<const DataNode> route, const ChildrenChange& change) {
    // The route must not be empty. Each level is rebuilt on the way back up, since a node inside
    // shared content can't be edited in place.
    DataNode children = ValueOf(object, "children");
    const DataNode& key = route.front();
    if (route.size() == 1) {
        children = change(children, key);
    } else {
        children.Set(key, ChangeAlong(ValueOf(children, key.Text()), route.subspan(1), change));
    }
    object.Set(key.WithText("children"), children);
    return object;
}

}  // namespace

const DataNode& DocumentComposer::Compose(const std::string& folder, const std::string& path) {
    const std::string file = FileOf(folder, path);
    if (const auto found = m_composed.find(file); found != m_composed.end()) return found->second;
    std::set<std::string> declared;
    // Composed into a local first, so a failure leaves nothing in the cache. The reference
    // returned stays valid as more files are added, because a std::map doesn't move its elements.
    const DataNode document = ComposeFile(folder, path, {}, declared);
    return m_composed[file] = document;
}

const DataNode& DocumentComposer::Parsed(const std::string& file) {
    if (const auto found = m_parsed.find(file); found != m_parsed.end()) return found->second;
    // Files named in others are looked for as those are read; one that is missing here is named by the game itself.
    const DataNode document = DataNode::Parse(Assets::RequireText(file), file);
    // It would load as nothing, silently: a blank screen, a match without bots. It is far more often damage than meant.
    if (document.IsNull()) throw AssetError(file + ":1: the file is empty");
    return m_parsed[file] = document;
}

DataNode DocumentComposer::ComposeFile(const std::string& folder, const std::string& path, const DataNode& arguments,
                                       std::set<std::string>& declared) {
    DataNode body = Parsed(FileOf(folder, path));
    // A list or scalar can't name bases or parameters, so it is already complete.
    if (!body.IsMap()) return body;

    if (body.Find("params")) {
        DataNode values = ValueOf(body, "params");
        // Loops over a copy of the entries, because Set replaces the content that Entries() refers
        // to.
        for (const auto& [name, fallback] : std::vector(values.Entries())) {
            declared.insert(name.Text());
            if (const DataNode* argument = arguments.Find(name.Text())) values.Set(name, *argument);
        }
        // Has to go before the substitution, so that the declarations are neither substituted nor
        // part of the result. This happens without arguments too, which is how the fallbacks take
        // effect.
        body.Erase("params");
        body = Substitute(body, values).value_or(body);
    }

    m_open.push_back(FileOf(folder, path));
    try {
        // Starts from an empty map at the body's position, so the first layer is merged by the
        // same rules as later ones.
        body = LayBody(body.WithEntries({}), body, folder);
    } catch (const AssetError&) {
        // The composer outlives the error; an entry left behind would make a later use of this
        // file look like a cycle.
        m_open.pop_back();
        throw;
    }
    m_open.pop_back();
    return body;
}

DataNode DocumentComposer::LayBody(DataNode under, const DataNode& body, const std::string& folder) {
    const std::string_view childrenKey = folder == "scenes" ? "objects" : "children";
    const bool holdsObjects = folder == "scenes" || folder == "templates";

    DataNode result = LayBases(std::move(under), body, folder);
    for (const auto& [key, value] : body.Entries()) {
        const std::string& name = key.Text();
        // These keys steer the composition and must not reach the result. `params` is already gone
        // by now.
        if (name == "base" || name == "include" || name == "with" || (holdsObjects && name == "set")) continue;
        if (holdsObjects && name == childrenKey) {
            // Most often what was below it has been lost: the scene would open blank, with no way on.
            if (folder == "scenes" && value.IsNull()) {
                key.Fail("'objects' holds nothing; a scene that is meant to be empty says 'objects: {}'");
            }
            // Starts from the children the bases brought, so an object of the same name is
            // extended and a new one is added after them.
            DataNode children = ValueOf(result, "children");
            for (const auto& child : value.Entries()) children = LayChild(children, child.key, child.value);
            result.Set(key.WithText("children"), children);
        } else if (folder == "scenes") {
            key.Fail("unknown field '" + name + "' of a scene");
        } else {
            MergeEntry(result, key, value);
        }
    }
    if (const DataNode* changes = holdsObjects ? body.Find("set") : nullptr) {
        // Runs last, so a change can reach inherited objects as well as the body's own, and also
        // what an earlier change added.
        for (const auto& change : changes->Entries()) result = ApplyChange(result, change.key.Text(), change);
    }
    return result;
}

DataNode DocumentComposer::LayBases(DataNode under, const DataNode& body, const std::string& folder) {
    // The same arguments go to each file under `base` and `include`.
    const DataNode arguments = ValueOf(body, "with");
    std::set<std::string> declared;
    // All of `base` is laid before `include`, whatever order they are written in, and a later file
    // wins over an earlier one.
    for (const char* key : {"base", "include"}) {
        for (const DataNode& base : ValueOf(body, key).OneOrMany()) {
            const std::string& path = base.Text();
            if (!Assets::Exists(folder, path)) base.Fail("unknown file '" + path + "' in " + folder);
            // Must come before composing, or the recursion wouldn't end. If A builds on B and B on
            // A, both are open when B's base is read, and A is found.
            if (std::ranges::count(m_open, FileOf(folder, path))) base.Fail("'" + path + "' builds on itself");
            under = Merge(under,
                          arguments.IsNull() ? Compose(folder, path) : ComposeFile(folder, path, arguments, declared));
        }
    }
    // Checked after all files, since one declaring the name is enough. Parameters of files further
    // down don't count.
    for (const auto& [name, value] : arguments.Entries()) {
        if (!declared.contains(name.Text())) name.Fail("unknown parameter '" + name.Text() + "'");
    }
    return under;
}

DataNode DocumentComposer::LayChild(DataNode children, const DataNode& name, const DataNode& body) {
    if (IsRemoval(body)) {
        MergeEntry(children, name, body);
    } else {
        // The existing child lies at the bottom, then the body's own bases, then the body. Bases
        // of an object are looked up among the templates, even inside a scene. A name with nothing
        // after it still adds an object.
        children.Set(name, LayBody(ValueOf(children, name.Text()), body, "templates"));
    }
    return children;
}

DataNode DocumentComposer::ApplyChange(DataNode object, std::string_view path, const DataNode::Entry& change) {
    const size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    const bool isLast = slash == std::string_view::npos;

    // A last name that starts with a capital and is a key of this object means a component, and
    // wins over a descendant of that name. For "Panel/Title/Text", Panel is found first, then
    // Title below it, and then Text is merged into Title if Title has it.
    if (isLast && std::isupper(static_cast<unsigned char>(name[0])) && object.Find(name)) {
        MergeEntry(object, change.key.WithText(name), change.value);
        return object;
    }

    // Looks at any depth, so a path may leave out the objects in between.
    const std::vector<DataNode> route = RouteTo(object, name);
    if (route.empty()) change.key.Fail("unknown object or component '" + name + "'");
    return ChangeAlong(object, route, [&](DataNode children, const DataNode& key) {
        // The new value may name bases of its own or be a removal, just like a child in a body.
        if (isLast) return LayChild(children, key, change.value);
        children.Set(key, ApplyChange(ValueOf(children, key.Text()), path.substr(slash + 1), change));
        return children;
    });
}

}  // namespace smudgery

/*
 * Reads data nodes into the basic types that authored fields use: numbers, vectors, colours,
 * layers, enum members and references to objects. Each Read checks the node's text or items and
 * calls Fail on the node that doesn't fit. The number types share ReadNumber, which the vectors
 * call for each component, and the larger types are put together from the smaller ones through
 * ReadAs. Named colours come from a palette service, and object paths are searched outward from
 * the object that owns the field.
 */
#include "engine/assets/Codec.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/core/Service.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

namespace smudgery {
namespace {

/// Keeps sums and squares of authored ints and floats from overflowing. A field that needs more has a wider type.
constexpr int kLargestNumber = 1'000'000;

template <class Number>
void ReadNumber(const DataNode& node, Number& field) {
    Number value = 0;
    const std::string& text = node.Text();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" fails, and so does an empty text. The last test is
    // for "inf" and "nan", which from_chars accepts.
    if (stop != end || error != std::errc() || !std::isfinite(static_cast<double>(value))) {
        node.Fail(fmt::format("'{}' is not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
    }
    // Limits int and float but not int64_t and double. Converting to double first keeps the
    // smallest int from overflowing in abs.
    if (sizeof(Number) <= sizeof(int) && std::abs(static_cast<double>(value)) > kLargestNumber) {
        node.Fail(fmt::format("'{0}' is not between -{1} and {1}", text, kLargestNumber));
    }
    // Assigned only after the checks, so a failed read leaves the field as it was.
    field = value;
}

template <glm::length_t N, class Number>
void ReadVector(const DataNode& node, glm::vec<N, Number>& value) {
    // A single number fills every component, so 2 reads as (2, 2, 2) for a Vec3. A list must have
    // exactly N items.
    if (!node.IsScalar()) detail::ExpectItems(node, N);
    for (int i = 0; i < N; ++i) ReadNumber(node.IsScalar() ? node : node.Items()[static_cast<size_t>(i)], value[i]);
}

/// Shown in place of a palette colour that is not one, so that the fault is seen as well as reported.
constexpr Color kStandInColor{1, 0, 1, 1};

/// The palette by name, read once a run. Each bad entry is reported once, here, rather than wherever it is used.
struct PaletteColors {
    PaletteColors() {
        for (const auto& [name, value] : Assets::Document("data", "Palette").Entries()) {
            std::optional<Color> color = value.IsScalar() ? Color::FromHex(value.Text()) : std::nullopt;
            if (!color) {
                Assets::Report(
                    AssetError(value.Where() + ": the colour '" + name.Text() + "' is not #RRGGBB or #RRGGBBAA"));
            }
            byName.emplace(name.Text(), color.value_or(kStandInColor));
        }
    }

    std::map<std::string, Color, std::less<>> byName;
};

Color ReadNamedColor(const DataNode& node) {
    const std::string& text = node.Text();
    // An opacity may follow the name or hex code and replaces the colour's own: "Red 0.5" is the
    // palette's Red with alpha 0.5, and "#FF0000 0.5" works too.
    const size_t space = text.find(' ');
    const std::string name = text.substr(0, space);
    std::optional<Color> color;
    if (name.starts_with('#')) {
        color = Color::FromHex(name);
    } else if (const auto named = Service<PaletteColors>().byName.find(name);
               named != Service<PaletteColors>().byName.end()) {
        color = named->second;
    }
    if (!color) node.Fail("unknown colour '" + name + "'");
    if (space != std::string::npos) ReadNumber(node.WithText(text.substr(space + 1)), color->a);
    return *color;
}

/// The first object of that name among `level`, else among their children, and so on.
SceneObject* FindNearest(std::vector<SceneObject*> level, std::string_view name) {
    // The list doubles as the queue: children go to its end, so a whole level is compared before
    // the next one down. Goes by index because the list grows.
    for (size_t i = 0; i < level.size(); ++i) {
        SceneObject* object = level[i];
        if (object->Name() == name) return object;
        for (int child = 0; child < object->ChildCount(); ++child) level.push_back(&object->Child(child));
    }
    return nullptr;
}

// Starts from the children, so a parent never matches its own name. At the top of a tree ".."
// gives null.
SceneObject* FindBelow(SceneObject& parent, std::string_view name) {
    if (name == ".") return &parent;
    if (name == "..") return parent.Parent().Get();
    std::vector<SceneObject*> children;
    for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(&parent.Child(i));
    return FindNearest(std::move(children), name);
}

// The nearest match wins: first below the owner, then the owner itself and the tree of each
// ancestor in turn, and last the trees of the context's roots. A name used twice therefore means
// the one closer to the field's owner. Without an owner nothing is found, even among the roots.
SceneObject* FindAround(const ReadContext& context, std::string_view name) {
    if (!context.owner) return nullptr;
    if (SceneObject* below = FindBelow(*context.owner, name)) return below;
    for (SceneObject* scope = context.owner; scope; scope = scope->Parent().Get()) {
        if (SceneObject* found = FindNearest({scope}, name)) return found;
    }
    return FindNearest({context.roots.begin(), context.roots.end()}, name);
}

SceneObject& FindTemplate(const DataNode& node) {
    const std::string path = node.Text().substr(1);
    // Checked first so that a misspelt name is told apart from a template that exists but can't be
    // built.
    if (!Assets::Exists("templates", path)) node.Fail("unknown template '" + path + "'");
    const Ref<SceneObject> found = Assets::Template(path);
    if (!found) node.Fail("the template '" + path + "' is broken");
    return *found;
}

}  // namespace

SceneObject& ReadContext::FindObject(const DataNode& node) const {
    std::string_view path = node.Text();
    // What follows '@' is taken whole, slashes included, as the template's resource path.
    if (path.starts_with('@')) return FindTemplate(node);

    SceneObject* found = nullptr;
    for (;;) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Only the first name is searched for around the owner; each later one must lie below the
        // object just found, at any depth. "Door/Hinge" finds the nearest Door, then the nearest
        // Hinge inside it.
        found = found ? FindBelow(*found, name) : FindAround(*this, name);
        if (!found) node.Fail(fmt::format("unknown object '{}'", name));
        // No slash is left once the name is as long as the remaining path, so this was the last
        // step.
        if (name.size() == path.size()) return *found;
        path.remove_prefix(name.size() + 1);
    }
}

Referent* CopyMap::CopyOf(Handle original) const {
    const auto found = m_copies.find(original);
    return found == m_copies.end() ? nullptr : found->second;
}

void Read(const DataNode& node, bool& value, const ReadContext&) {
    // Takes just these two spellings; "True", "yes" and "1" fail.
    if (node.Text() != "true" && node.Text() != "false") node.Fail("'" + node.Text() + "' is neither true nor false");
    value = node.Text() == "true";
}

void Read(const DataNode& node, int& value, const ReadContext&) { ReadNumber(node, value); }
void Read(const DataNode& node, int64_t& value, const ReadContext&) { ReadNumber(node, value); }
void Read(const DataNode& node, float& value, const ReadContext&) { ReadNumber(node, value); }
void Read(const DataNode& node, double& value, const ReadContext&) { ReadNumber(node, value); }
void Read(const DataNode& node, std::string& value, const ReadContext&) { value = node.IsNull() ? "" : node.Text(); }
void Read(const DataNode& node, Vec2& value, const ReadContext&) { ReadVector(node, value); }
void Read(const DataNode& node, Vec3& value, const ReadContext&) { ReadVector(node, value); }
void Read(const DataNode& node, Vec4& value, const ReadContext&) { ReadVector(node, value); }
void Read(const DataNode& node, Vec2i& value, const ReadContext&) { ReadVector(node, value); }
// Authored as three angles, or as one number that stands for all three.
void Read(const DataNode& node, Quat& value, const ReadContext&) { value = Euler(ReadAs<Vec3>(node)); }
void Read(const DataNode& node, DataNode& value, const ReadContext&) { value = node; }

void Read(const DataNode& node, Color& value, const ReadContext&) {
    if (!node.IsList()) {
        value = ReadNamedColor(node);
        return;
    }
    // Three numbers get an alpha of 1. Other counts are read as a Vec4, which fails unless there
    // are four.
    const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadAs<Vec3>(node), 1) : ReadAs<Vec4>(node);
    value = {channels.x, channels.y, channels.z, channels.w};
}

void Read(const DataNode& node, Rect& value, const ReadContext&) {
    const auto numbers = ReadAs<std::array<float, 4>>(node);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Read(const DataNode& node, Curve& value, const ReadContext&) { value = Curve(ReadAs<std::vector<Vec2>>(node)); }

void Read(const DataNode& node, LayerMask& value, const ReadContext&) {
    value = {};
    for (const DataNode& name : node.OneOrMany()) {
        const std::optional<int> layer = Layers::Find(name.Text());
        // A layer that is itself called "all" takes precedence over the word for every layer.
        if (!layer && name.Text() != "all") name.Fail("unknown layer '" + name.Text() + "'");
        // Names add up: layers 0 and 3 give 1 | 8 = 9.
        value.bits |= layer ? 1u << *layer : LayerMask::All().bits;
    }
}

// The position in the list is the member's value, so the names must stand in the order of the
// enum's values. An empty name marks a gap, which is neither matched nor offered in the error.
size_t detail::ReadMember(const DataNode& node, std::span<const std::string_view> names) {
    std::string valid;
    for (size_t value = 0; value < names.size(); ++value) {
        if (names[value].empty()) continue;
        if (names[value] == node.Text()) return value;
        valid.append(valid.empty() ? "" : ", ").append(names[value]);
    }
    node.Fail(fmt::format("'{}' is not one of {}", node.Text(), valid));
}

// Keeps callers from indexing past the end of a short list, and reports surplus items rather than
// ignoring them.
void detail::ExpectItems(const DataNode& node, size_t count) {
    const size_t found = node.Items().size();
    if (found != count) node.Fail(fmt::format("expected a list of {} values, found {}", count, found));
}

void detail::FailMissingComponent(const DataNode& node, const std::type_info& type) {
    node.Fail(fmt::format("'{}' has no {}", node.Text(), NameOf(type)));
}

}  // namespace smudgery

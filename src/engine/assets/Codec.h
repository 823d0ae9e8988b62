#pragma once

// How values are read from authored data, and how the references inside them follow a copy.
//
// Supported: bool, integers, floats, std::string, enum classes (by member name), vectors, Quat (Euler angles), Color,
// Rect, Curve, LayerMask, DataNode, std::vector, std::array, std::map, std::optional, Ref<T>, Handler, any struct with
// a Describe, and `const T*` for a data asset T (by resource path). For another type, declare
// `void Read(const DataNode&, T&, const ReadContext&)` beside it.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Curve;
struct LayerMask;
struct Rect;

/// Where a value is being read: references are looked up from `owner`, which is null in a data asset.
struct ReadContext {
    SceneObject* owner = nullptr;
    /// The objects that were loaded together with the owner.
    std::span<SceneObject* const> roots;

    /// The object that `node` names: "@Path" for a template, ".", "..", or names joined by '/'. Each name is searched
    /// below the previous one, nearest first; the first below the owner, and then ever further out. Throws AssetError.
    SceneObject& FindObject(const DataNode& node) const;
};

/// The originals of a copied subtree and their copies.
class CopyMap {
public:
    void Add(const Referent& original, Referent& copy) { m_copies.emplace(original.Id(), &copy); }
    /// Null for something outside the subtree.
    Referent* CopyOf(Handle original) const;

private:
    std::map<Handle, Referent*> m_copies;
};

void Read(const DataNode& node, bool& value, const ReadContext&);
void Read(const DataNode& node, int& value, const ReadContext&);
void Read(const DataNode& node, int64_t& value, const ReadContext&);
void Read(const DataNode& node, float& value, const ReadContext&);
void Read(const DataNode& node, double& value, const ReadContext&);
void Read(const DataNode& node, std::string& value, const ReadContext&);
/// A vector is a list of its components, or one number for all of them.
void Read(const DataNode& node, Vec2& value, const ReadContext&);
void Read(const DataNode& node, Vec3& value, const ReadContext&);
void Read(const DataNode& node, Vec4& value, const ReadContext&);
void Read(const DataNode& node, Vec2i& value, const ReadContext&);
void Read(const DataNode& node, Quat& value, const ReadContext&);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a], or a name from the data asset "Palette" with an optional alpha
/// after it ("ink 0.5").
void Read(const DataNode& node, Color& value, const ReadContext&);
/// [x, y, width, height].
void Read(const DataNode& node, Rect& value, const ReadContext&);
void Read(const DataNode& node, Curve& value, const ReadContext&);
void Read(const DataNode& node, LayerMask& value, const ReadContext&);
void Read(const DataNode& node, DataNode& value, const ReadContext&);

template <class T>
T ReadAs(const DataNode& node, const ReadContext& context = {}) {
    T value{};
    Read(node, value, context);
    return value;
}

namespace detail {
size_t ReadMember(const DataNode& node, std::span<const std::string_view> names);
void ExpectItems(const DataNode& node, size_t count);
[[noreturn]] void FailMissingComponent(const DataNode& node, const std::type_info& type);
}  // namespace detail

template <class E>
requires std::is_enum_v<E>
void Read(const DataNode& node, E& value, const ReadContext&) {
    value = static_cast<E>(detail::ReadMember(node, kEnumNames<E>));
}

/// A Ref to a component names the object that carries it.
template <class T>
void Read(const DataNode& node, Ref<T>& value, const ReadContext& context) {
    if (node.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        value = context.FindObject(node);
    } else {
        value = context.FindObject(node).Get<T>();
        if (!value) detail::FailMissingComponent(node, typeid(T));
    }
}

template <class T>
void Read(const DataNode& node, std::vector<T>& values, const ReadContext& context) {
    values.clear();
    for (const DataNode& item : node.Items()) values.push_back(ReadAs<T>(item, context));
}

template <class T, size_t N>
void Read(const DataNode& node, std::array<T, N>& values, const ReadContext& context) {
    detail::ExpectItems(node, N);
    for (size_t i = 0; i < N; ++i) Read(node.Items()[i], values[i], context);
}

template <class Key, class T, class Less>
void Read(const DataNode& node, std::map<Key, T, Less>& values, const ReadContext& context) {
    values.clear();
    for (const auto& [key, value] : node.Entries()) Read(value, values[ReadAs<Key>(key, context)], context);
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value, const ReadContext& context) {
    value.reset();
    if (!node.IsNull()) Read(node, value.emplace(), context);
}

template <class T>
void Repoint(Ref<T>& ref, const CopyMap& copies) {
    if (Referent* copy = copies.CopyOf(ref.Id())) ref = static_cast<T*>(copy);
}

/// Whether a T may hold references that have to follow a copy.
template <class T>
concept Repointable = requires(T& value, const CopyMap& copies) {
    Repoint(value, copies);
};

template <Repointable T>
void Repoint(std::vector<T>& values, const CopyMap& copies) {
    for (T& value : values) Repoint(value, copies);
}

template <Repointable T, size_t N>
void Repoint(std::array<T, N>& values, const CopyMap& copies) {
    for (T& value : values) Repoint(value, copies);
}

template <class Key, Repointable T, class Less>
void Repoint(std::map<Key, T, Less>& values, const CopyMap& copies) {
    for (auto& entry : values) Repoint(entry.second, copies);
}

template <Repointable T>
void Repoint(std::optional<T>& value, const CopyMap& copies) {
    if (value) Repoint(*value, copies);
}

}  // namespace smudgery

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace smudgery {

/// A set of layers. Authored as a list of names, or as `all`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Throws for a name that is no layer.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

/// The layers that the data asset "Layers" names. Every object is on one; 0 is "Default".
namespace Layers {

inline constexpr int kCount = 32;

std::optional<int> Find(std::string_view name);
/// Throws for a name that is no layer.
int Index(std::string_view name);
/// The layers whose colliders meet those on `layer`.
LayerMask CollidingWith(int layer);

}  // namespace Layers
}  // namespace smudgery

#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace smudgery {

/// A component with values that clips can drive by name ("color", "alpha", "fill"). A number is in x, a colour is
/// (r, g, b, a). A track goes to the first component of its object that has the value.
class Animatable {
public:
    /// Nothing when the component has no such value.
    virtual std::optional<Vec4> AnimatedValue(std::string_view name) const = 0;
    virtual void SetAnimatedValue(std::string_view name, const Vec4& value) = 0;

protected:
    ~Animatable() = default;
};

}  // namespace smudgery

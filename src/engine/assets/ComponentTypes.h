#pragma once

#include "engine/assets/Schema.h"

namespace smudgery {

/// What a Registration recorded about a component class.
struct ComponentType {
    const TypeInfo& (*info)();
    std::unique_ptr<Component> (*create)();

    /// Null for a class that isn't registered.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);
};

}  // namespace smudgery

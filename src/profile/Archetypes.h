#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace smudgery {

/// Data asset: the ids of the playable characters, in the order by which the rewards know them.
struct Archetypes {
    static void Describe(Schema<Archetypes>& schema) { schema.Field("ids", &Archetypes::ids); }
    /// Null when the asset is missing.
    static const Archetypes* Load() { return Assets::Load<Archetypes>("Archetypes"); }

    std::vector<std::string> ids;
};

}  // namespace smudgery

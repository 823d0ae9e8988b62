#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class PlayerSelection;

/// A scene's figures, in the order by which the rewards know them.
class CharacterSelectionList : public Component {
public:
    static void Describe(Schema<CharacterSelectionList>& schema);

    /// -1 when no figure has that id.
    int IndexOf(std::string_view archetype) const;
    /// Throws for an index out of range.
    Ref<PlayerSelection> GetCharacter(int index) const;
    int Count() const { return static_cast<int>(m_characters.size()); }

    std::vector<Ref<PlayerSelection>> m_characters;
};

}  // namespace smudgery

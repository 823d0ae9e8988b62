/*
 * Looks figures up by id or by position in one list, whose order gives the indices used in
 * selection events.
 */
#include "frontend/menu/CharacterSelectionList.h"

#include "engine/assets/Schema.h"
#include "frontend/menu/PlayerSelection.h"

namespace smudgery {

static const Registration<CharacterSelectionList> registration;

void CharacterSelectionList::Describe(Schema<CharacterSelectionList>& schema) {
    schema.Field("m_characters", &CharacterSelectionList::m_characters);
}

// Searches from the front, so the first of two figures with the same id wins.
int CharacterSelectionList::IndexOf(std::string_view archetype) const {
    for (int index = 0; index < Count(); ++index) {
        if (GetCharacter(index)->m_archetype == archetype) return index;
    }
    return -1;
}

Ref<PlayerSelection> CharacterSelectionList::GetCharacter(int index) const {
    // A negative index turns into a huge size_t, which at() also refuses.
    return m_characters.at(static_cast<size_t>(index));
}

}  // namespace smudgery

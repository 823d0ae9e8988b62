#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class PlayerSelection;
class Text;

/// Tells of one character. What it shows shrinks and grows back whenever it changes. Any text may be left out.
class CharacterPanels : public Component {
public:
    static void Describe(Schema<CharacterPanels>& schema);

    void SetData(Ref<PlayerSelection> figure, int index);

private:
    void OnFrame() override;

    Ref<Text> m_characterName;
    Ref<Text> m_characterDesc;
    Ref<Text> m_characterItem;
    Ref<Text> m_characterItemDesc;
    /// Its parent shows only for a locked character.
    Ref<Text> m_characterTrophies;
    /// By figure index.
    std::vector<Ref<SceneObject>> m_characterItemIcons;
    /// What is left of the pop; below zero once it is over.
    float m_time = 0;
    float m_textAnimDuration = 0.3f;
    int m_playerIndex = 0;
};

}  // namespace smudgery

/*
 * Writes one figure's texts into the labels and plays a short pop over them. SetData swaps the
 * contents at once and restarts the countdown in m_time; OnFrame turns that countdown into a scale
 * for the labels and the current item icon, then stays idle until the next SetData.
 */
#include "frontend/menu/CharacterPanels.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frontend/menu/PlayerSelection.h"
#include "profile/RewardManager.h"

namespace smudgery {
namespace {

const Registration<CharacterPanels> registration;

void Write(Ref<Text> label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void CharacterPanels::Describe(Schema<CharacterPanels>& schema) {
    schema.Field("m_characterName", &CharacterPanels::m_characterName)
        .Field("m_characterDesc", &CharacterPanels::m_characterDesc)
        .Field("m_characterItem", &CharacterPanels::m_characterItem)
        .Field("m_characterItemDesc", &CharacterPanels::m_characterItemDesc)
        .Field("m_characterTrophies", &CharacterPanels::m_characterTrophies)
        .Field("m_characterItemIcons", &CharacterPanels::m_characterItemIcons)
        .Field("m_textAnimDuration", &CharacterPanels::m_textAnimDuration);
}

void CharacterPanels::SetData(Ref<PlayerSelection> figure, int index) {
    if (!figure) return;
    m_playerIndex = index;
    m_time = m_textAnimDuration;
    Write(m_characterName, figure->m_name);
    Write(m_characterDesc, figure->m_description);
    Write(m_characterItem, figure->m_favoriteItem);
    Write(m_characterItemDesc, figure->m_favoriteItemDesc);
    // An index without an icon hides them all.
    for (int i = 0; i < std::ssize(m_characterItemIcons); ++i) m_characterItemIcons[i]->SetActive(i == index);

    if (!m_characterTrophies) return;
    m_characterTrophies->Object().Parent()->SetActive(!figure->m_unlocked);
    const int trophies = RewardManager::instance().GetRewardTreshold(TROPHY_REWARD_TYPE::SKILL, index);
    m_characterTrophies->SetText(std::to_string(trophies));
}

void CharacterPanels::OnFrame() {
    if (m_time < 0) return;
    // A half sine over the countdown: with 0.3 seconds in all, 0.15 left gives a dip of 1 and so a
    // scale of 0, while both ends give full size. A countdown of exactly zero skips the division,
    // which also covers a duration of zero.
    const float dip = m_time > 0 ? std::sin(m_time * kPi / m_textAnimDuration) : 0;
    m_time -= Time::Delta();
    // The frame that ends the pop sets the scale to exactly 1, because no later frame would
    // correct it.
    const Vec3 scale(m_time < 0 ? 1 : 1 - dip);

    for (const Ref<Text>& text :
         {m_characterName, m_characterDesc, m_characterItem, m_characterItemDesc, m_characterTrophies}) {
        if (text) text->Object().SetLocalScale(scale);
    }
    if (m_playerIndex >= 0 && m_playerIndex < std::ssize(m_characterItemIcons)) {
        m_characterItemIcons[m_playerIndex]->SetLocalScale(scale);
    }
}

}  // namespace smudgery

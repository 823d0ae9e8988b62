/*
 * Shows a boost's icon and name, along with the key or controller button that picks it.
 */
#include "frontend/hud/BoostUI.h"

#include "engine/assets/Schema.h"
#include "engine/ui/Text.h"
#include "match/boosts/Boost.h"

namespace smudgery {

static const Registration<BoostUI> registration;

void BoostUI::Describe(Schema<BoostUI>& schema) {
    schema.Field("m_icons", &BoostUI::m_icons)
        .Field("m_caption", &BoostUI::m_caption)
        .Field("m_keyHint", &BoostUI::m_keyHint)
        .Field("m_padHints", &BoostUI::m_padHints);
}

void BoostUI::SetUpIcon() {
    // At most one icon matches; without a boost, all are switched off.
    for (int i = 0; i < std::ssize(m_icons); ++i) m_icons[i]->SetActive(m_boost && m_boost->m_optionIndex == i);
    m_caption->SetText(m_boost ? m_boost->GetName() : "");
}

void BoostUI::ShowHint(std::string_view keyName, int padPlace) {
    // The key label is optional, unlike the caption.
    if (m_keyHint) {
        m_keyHint->SetText(std::string(keyName));
        // Switches the label's parent, so that no empty key cap is left standing.
        m_keyHint->Object().Parent()->SetActive(!keyName.empty());
    }
    // kNoPadHint matches no index and so hides them all.
    for (int i = 0; i < std::ssize(m_padHints); ++i) m_padHints[i]->SetActive(i == padPlace);
}

void BoostUI::HideCaption() { m_caption->Object().SetActive(false); }

}  // namespace smudgery

/*
 * Fills a banner in one call with a text, a colour shared by the icon and its backing, and the
 * sprite of the player's skill.
 */
#include "frontend/hud/messages/EliminatedMessage.h"

#include "characters/Player.h"
#include "characters/skills/Skill.h"
#include "engine/assets/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace smudgery {

static const Registration<EliminatedMessage> registration;

void EliminatedMessage::Describe(Schema<EliminatedMessage>& schema) {
    schema.Base<DisableInSeconds>()
        .Field("m_text", &EliminatedMessage::m_text)
        .Field("m_iconBack", &EliminatedMessage::m_iconBack)
        .Field("m_skillIcon", &EliminatedMessage::m_skillIcon);
}

void EliminatedMessage::SetUpMessage(const std::string& text, const Color& color, const Player& player) {
    m_text->SetText(text);
    m_iconBack->SetColor(color);
    m_skillIcon->SetColor(color);
    // A player may have no skill: the icon is then switched off and its sprite left as it was,
    // since there is no skill to read one from.
    m_skillIcon->Object().SetActive(static_cast<bool>(player.skill()));
    if (player.skill()) m_skillIcon->SetSprite(player.skill()->m_imageIcon);
}

}  // namespace smudgery

/*
 * Looks up the pair at m_colorIndex when the icon is created, and passes its two UI colours to the
 * image's material. That happens once, so a later change of the index doesn't show. The label
 * names the player's colour alone.
 */
#include "frontend/road/ColorPairIcon.h"

#include "engine/assets/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/colors/ColorsManager.h"

namespace smudgery {

static const Registration<ColorPairIcon> registration;

void ColorPairIcon::Describe(Schema<ColorPairIcon>& schema) {
    schema.Field("m_colorIndex", &ColorPairIcon::m_colorIndex)
        .Field("m_image", &ColorPairIcon::m_image)
        .Field("m_name", &ColorPairIcon::m_name);
}

void ColorPairIcon::OnCreate() {
    const ColorPair& pair = ColorsManager::instance().GetColorPair(m_colorIndex);
    m_image->material.SetColor("_ColorR", pair.m_playerColor->uiColor);
    m_image->material.SetColor("_ColorG", pair.m_enemyColor->uiColor);
    m_name->SetText(pair.m_playerColor->colorName);
}

}  // namespace smudgery

/*
 * Reads team colours from the running GameManager, which must exist before either function is
 * called.
 */
#include "frontend/TeamColors.h"

#include "engine/ui/Image.h"
#include "match/GameManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

Color UiColorOf(int teamId) { return GameManager::instance->GetTeamColorScheme(teamId).uiColor; }

void TintVersusEmblem(Image& emblem) {
    // Only teams 0 and 1 reach the emblem.
    emblem.material.SetColor("_ColorR", UiColorOf(0));
    emblem.material.SetColor("_ColorG", UiColorOf(1));
}

}  // namespace smudgery

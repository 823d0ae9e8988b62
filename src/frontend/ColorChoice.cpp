/*
 * Looks up the player's side of a colour pair, stores the chosen colour in the profile and reports
 * the change to analytics.
 */
#include "frontend/ColorChoice.h"

#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"
#include "profile/colors/ColorsManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {

const ColorScheme& PlayerSchemeOf(int colorIndex) {
    return *ColorsManager::instance().GetColorPair(colorIndex).m_playerColor;
}

void SelectColor(int colorIndex) {
    PlayerProfile& profile = ProfileManager::Profile();
    profile.RemoveUnseenColor(colorIndex);
    profile.m_selectedColor = colorIndex;
    // Only marks the profile; the saving itself is not done here.
    profile.m_needsSaving = true;
}

// The caller must remember the old index, since SelectColor overwrites it in the profile.
void ReportColorChoice(int oldIndex, int newIndex) {
    CustomAnalyticsManager::Instance().Report_ColorSelection(PlayerSchemeOf(oldIndex).colorName,
                                                             PlayerSchemeOf(newIndex).colorName,
                                                             RewardManager::instance().NumColorsUnlocked());
}

}  // namespace smudgery

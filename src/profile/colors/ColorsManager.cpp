/*
 * Turns an index, given by the caller or stored in the profile, into a colour pair. OnCreate must
 * have set the data before any lookup.
 */
#include "profile/colors/ColorsManager.h"

#include "engine/assets/Assets.h"
#include "foundation/Singletons.h"
#include "profile/ProfileManager.h"

namespace smudgery {

ColorsManager& ColorsManager::instance() { return PersistentInstance(m_instance, "ColorsManager"); }

void ColorsManager::OnCreate() { m_colorsData = &Assets::LoadOrDefault<ColorPairsData>("ColorPairsData"); }

const ColorPair& ColorsManager::GetColorPair(int index) const {
    // No pairs at all have been reported as the data loaded.
    if (m_colorsData->colorPairs.empty()) return ColorPair::Blank();
    // With three pairs, both -1 and 3 give pair 0, so at() never throws here.
    return m_colorsData->colorPairs.at(index >= 0 && index < GetNumberOfColorPairs() ? index : 0);
}

const ColorPair& ColorsManager::GetSelectedPair() const {
    return GetColorPair(ProfileManager::Profile().m_selectedColor);
}

}  // namespace smudgery

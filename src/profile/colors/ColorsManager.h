#pragma once

#include "profile/colors/ColorScheme.h"

namespace smudgery {

/// The run's colour pairs.
class ColorsManager : public Component {
public:
    static ColorsManager& instance();

    /// The first pair for an index that is none.
    const ColorPair& GetColorPair(int index) const;
    const ColorPair& GetSelectedPair() const;
    int GetNumberOfColorPairs() const { return static_cast<int>(m_colorsData->colorPairs.size()); }

    /// Never null.
    const ColorPairsData* m_colorsData = nullptr;

private:
    void OnCreate() override;

    static inline Ref<ColorsManager> m_instance;
};

}  // namespace smudgery

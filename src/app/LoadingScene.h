#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace smudgery {

/// Drives start-up from the first scene, and then leaves it.
class LoadingScene : public Component {
public:
    static void Describe(Schema<LoadingScene>& schema);

    /// Brings up the run's services.
    static void StartUp();
    /// Goes on to the main menu, or to the tutorial for a new player.
    void Enter();

    // For developers: these force the first or the last A/B variant, and enter.
    void OnLotteryButtons();
    void OnItemBoxButton();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void EnterWithVariant(int64_t startTimestamp, float startRandom);

    /// Shown in debug builds only.
    Ref<SceneObject> m_variantButtons;
};

}  // namespace smudgery

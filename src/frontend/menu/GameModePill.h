/*
 * Declares the card that GameModeSelection drives. The picker marks it selected, locks it, hands
 * it live-ops settings and countdowns, and reads its mode and scene when a match starts. The card
 * also keeps the info card that was made for it, so the picker can show the same one again.
 */
#pragma once

#include <cstdint>

#include "app/FlowManager.h"
#include "engine/scene/Component.h"
#include "match/GameMode.h"
#include "profile/LiveOpsConfig.h"

namespace smudgery {

class Image;
class Text;

/// One card of the mode picker.
class GameModePill : public Component {
public:
    static void Describe(Schema<GameModePill>& schema);

    // Null until the picker first opens this mode's info.
    Ref<SceneObject> tutorialInstance() const { return m_tutorialInstance; }
    void SetTutorialInstance(Ref<SceneObject> instance) { m_tutorialInstance = instance; }
    // A locked card still reports taps; the picker checks this and refuses the selection.
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }

    void SetSelected(bool selected);
    /// Locks the card unless the player has that many.
    void UpdateUnlockTrophies(int required);
    // Seconds left, not a point in time; the picker sends a fresh value every frame.
    void UpdateUnlockTime(int64_t seconds);
    void UpdateEndTime(int64_t seconds);
    void SetupLiveOps(const LiveOpsConfig::GameModeConfig& config);

    GameMode m_gamemode = GameMode::PAINT;
    /// Counts only for CUSTOM.
    FlowManager::SCENE m_scene = FlowManager::SCENE::MAP_1;
    /// The template of the mode's info card.
    Ref<SceneObject> m_infoTutorial;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    Routine Swell();

    Ref<SceneObject> m_tutorialInstance;
    Ref<Text> m_titleText;
    Ref<Image> m_icon;
    Ref<SceneObject> m_lockTime;
    Ref<Text> m_lockTimerText;
    Ref<SceneObject> m_lockTrophies;
    Ref<Text> m_trophiesText;
    Ref<SceneObject> m_endBlock;
    Ref<Text> m_endTimer;
    Ref<SceneObject> m_selected;
    float m_scaleUpOnSelected = 1.1f;
    Ref<SceneObject> m_unseen;
    bool m_locked = false;
    RoutineHandle m_coroutine;
};

}  // namespace smudgery

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"
#include "match/GameMode.h"

namespace smudgery {

class Fade;

/// The one place that changes scenes: it fades out, loads the target in a late step, and fades in.
class FlowManager : public Component, public IBroadcastListener {
public:
    enum class SCENE {
        NONE,
        LOADING,
        MAIN_MENU,
        TROPHY_ROAD,
        NEW_CHARACTER,
        NEW_COLOR,
        MAP_1,
        MAP_2,
        MAP_THEFORT_PAINT,
        MAP_THEISLAND_PAINT,
        MAP_THEFORT_BUCKET_2v2,
        MAP_THEFORT_BUCKET_3v3,
        MAP_THEISLAND_BUCKET_2v2,
        MAP_THEISLAND_BUCKET_3v3,
        MAP_TIC_TAC_TOE,
        MAP_THEFORT_BATTLE_ROYALE,
        MAP_THEISLAND_BATTLE_ROYALE,
        MAP_4_BOX_ITEMS,
        MAP_LIVEOPS_BATTLE_ROYALE,
        MAP_LIVEOPS_BUCKET,
        COUNT
    };

    static FlowManager& Instance();

    /// Empty for a value that is no scene.
    static std::string GetSceneString(SCENE scene);
    /// NONE for a name that the flow doesn't know.
    static SCENE SceneNamed(std::string_view name);
    /// Empty for CUSTOM, whose map the caller gives.
    static std::span<const SCENE> GameModeToScenes(GameMode mode);

    // A fast change skips the fade-out, but still fades in. A later request replaces a pending one.
    void GoToMainMenu(bool fast = false);
    void GoToTrophyRoad(bool fast = false);
    void GoToMapTutorial1(bool fast = false);
    void GoToMapTutorial2();
    void GoToNewCharacter(bool fast = false);
    void GoToNewColor(bool fast = false);
    /// Picks one of the mode's maps; `targetScene` counts only for CUSTOM.
    void GoToGame(GameMode gamemode, SCENE targetScene = SCENE::NONE);
    /// Goes to exactly this scene.
    void GoTo(SCENE scene, bool fast);

    /// Whether no change is pending and the screen has faded in.
    bool IsIdle() const;
    /// Never without the overlay.
    bool IsFading() const;
    /// Whether a scene change has been made, or tried, since start-up.
    bool HasMovedOn() const { return m_movedOn; }

    SCENE m_previousScene = SCENE::LOADING;
    SCENE m_currentScene = SCENE::LOADING;
    SCENE m_targetScene = SCENE::NONE;
    SCENE m_lastGameScene = SCENE::MAP_THEFORT_PAINT;
    GameMode m_lastGameMode = GameMode::PAINT;
    /// Whether the trophy road was opened from the main menu.
    bool m_fromMenu = false;
    /// Whether the lessons were opened from the main menu, which they can go back to then.
    bool m_lessonsFromMenu = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;
    void OnSceneLoaded();

    SCENE ChooseMap(GameMode gamemode, SCENE customScene);
    void StartTimingWayToMenus();
    void ReportSceneChange();

    static inline Ref<FlowManager> m_instance;

    Ref<Fade> m_fade;
    /// The previous and the current scene before the last change, for a change that the scene refuses.
    std::pair<SCENE, SCENE> m_scenesBefore{SCENE::LOADING, SCENE::LOADING};
    bool m_movedOn = false;
    /// How many times in a row the last map was chosen again.
    int m_lastGameSceneCount = 0;
};

}  // namespace smudgery

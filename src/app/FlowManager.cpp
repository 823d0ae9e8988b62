#include "app/FlowManager.h"

#include <tuple>

#include "app/Bus.h"
#include "app/Fade.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "foundation/Singletons.h"
#include "profile/ProfileManager.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

using SCENE = FlowManager::SCENE;
using enum FlowManager::SCENE;
using Action = CustomAnalyticsManager::GameTimeActions;
using Loading = CustomAnalyticsManager::GameLoadingTime;

constexpr std::array<std::string_view, static_cast<size_t>(COUNT)> kSceneNames{
    "",
    "SC_Loading",
    "SC_Character_Selection",
    "SC_TrophyRoad",
    "SC_New_Character",
    "SC_New_Color",
    "SC_Map_Tutorial1",
    "SC_Map_Tutorial2",
    "SC_Map_TheFort_PaintMode",
    "SC_Map_TheIsland_PaintMode",
    "SC_Map_TheFort_Bucket_2vs2",
    "SC_Map_TheFort_Bucket_3vs3",
    "SC_Map_TheIsland_Bucket_2vs2",
    "SC_Map_TheIsland_Bucket_3vs3",
    "SC_Map_TicTacToe",
    "SC_Map_TheFort_BattleRoyale",
    "SC_Map_TheIsland_BattleRoyale",
    "SC_Map_Tutorial4_BoxItems",
    "SC_Map_LiveOps_BattleRoyale",
    "SC_Map_LiveOps_Bucket",
};

bool IsMatch(SCENE scene) { return scene >= MAP_1 && scene < COUNT; }
/// A match scene other than the two tutorials.
bool IsGameMap(SCENE scene) { return scene >= MAP_THEFORT_PAINT && scene < COUNT; }

CustomAnalyticsManager& Reports() { return CustomAnalyticsManager::Instance(); }

}  // namespace

FlowManager& FlowManager::Instance() { return PersistentInstance(m_instance, "Flow Manager"); }

std::string FlowManager::GetSceneString(SCENE scene) {
    const auto index = static_cast<size_t>(scene);
    return std::string(index < kSceneNames.size() ? kSceneNames[index] : "");
}

SCENE FlowManager::SceneNamed(std::string_view name) {
    const auto found = std::ranges::find(kSceneNames, name);
    return found == kSceneNames.end() ? NONE : static_cast<SCENE>(found - kSceneNames.begin());
}

std::span<const SCENE> FlowManager::GameModeToScenes(GameMode mode) {
    static const std::map<GameMode, std::vector<SCENE>> s_gameModeToScenes{
        {GameMode::PAINT, {MAP_THEFORT_PAINT, MAP_THEISLAND_PAINT}},
        {GameMode::PAINT_BUCKET,
         {MAP_THEFORT_BUCKET_2v2, MAP_THEFORT_BUCKET_3v3, MAP_THEISLAND_BUCKET_2v2, MAP_THEISLAND_BUCKET_3v3}},
        {GameMode::TIC_TAC_TOE, {MAP_TIC_TAC_TOE}},
        {GameMode::BATTLE_ROYALE, {MAP_THEFORT_BATTLE_ROYALE, MAP_THEISLAND_BATTLE_ROYALE}},
        {GameMode::BOX_ITEMS, {MAP_4_BOX_ITEMS}},
    };
    const auto found = s_gameModeToScenes.find(mode);
    return found == s_gameModeToScenes.end() ? std::span<const SCENE>() : found->second;
}

void FlowManager::OnCreate() {
    // Without its overlay, which has been reported as it failed to load, scenes change without a fade.
    if (const Ref<SceneObject> fade = Assets::Template("UI/PF_Fade")) {
        SceneObject& overlay = fade->Instantiate();
        overlay.MakePersistent();
        overlay.SetActive(false);
        m_fade = overlay.Get<Fade>();
    }
    Scene::OnLoaded(*this, [this](const std::string&) { OnSceneLoaded(); });
    // A scene that can't be opened, which has been reported, leaves the player where they were.
    Scene::OnRefused(*this, [this](const std::string&) { std::tie(m_previousScene, m_currentScene) = m_scenesBefore; });
}

void FlowManager::OnFirstFrame() { Bus::Listen(*this, {BroadcastEventType::GAME_COUNTDOWN}); }

void FlowManager::GoTo(SCENE scene, bool fast) {
    m_targetScene = scene;
    if (!fast && m_fade) m_fade->FadeOut();
}

bool FlowManager::IsIdle() const { return m_targetScene == NONE && !IsFading(); }

bool FlowManager::IsFading() const { return m_fade && m_fade->m_fading; }

void FlowManager::GoToMainMenu(bool fast) {
    StartTimingWayToMenus();
    GoTo(MAIN_MENU, fast);
}

void FlowManager::GoToTrophyRoad(bool fast) {
    StartTimingWayToMenus();
    GoTo(TROPHY_ROAD, fast);
}

void FlowManager::GoToMapTutorial1(bool fast) {
    if (m_currentScene == LOADING) Reports().Report_LoadingTimeStart(Loading::SESSION_START_TUT);
    // Another go at the lesson keeps the way it was reached.
    if (m_currentScene != MAP_1) m_lessonsFromMenu = m_currentScene == MAIN_MENU;
    GoTo(MAP_1, fast);
}

void FlowManager::GoToMapTutorial2() { GoTo(MAP_2, false); }

void FlowManager::GoToNewCharacter(bool fast) { GoTo(NEW_CHARACTER, fast); }

void FlowManager::GoToNewColor(bool fast) { GoTo(NEW_COLOR, fast); }

void FlowManager::GoToGame(GameMode gamemode, SCENE targetScene) {
    m_lastGameScene = ChooseMap(gamemode, targetScene);
    m_lastGameMode = gamemode;
    if (m_currentScene == MAIN_MENU) Reports().Report_LoadingTimeStart(Loading::GAME_START);
    if (IsGameMap(m_currentScene)) Reports().Report_LoadingTimeStart(Loading::GAME_START_REPLAY);
    GoTo(m_lastGameScene, false);
}

SCENE FlowManager::ChooseMap(GameMode gamemode, SCENE customScene) {
    if (!ProfileManager::Profile().m_ftuxDone) {
        m_lastGameSceneCount = 0;
        return MAP_THEFORT_PAINT;
    }
    const std::span<const SCENE> maps = GameModeToScenes(gamemode);
    SCENE map = NONE;
    if (maps.size() > 1) {
        do {
            map = maps[Random::Range(0, static_cast<int>(maps.size()))];
        } while (m_lastGameSceneCount > 0 && map == m_lastGameScene);
    } else {
        map = maps.empty() ? customScene : maps.front();
        // Fading out toward no scene would leave the screen black for good.
        if (GetSceneString(map).empty()) map = m_lastGameScene;
        m_lastGameSceneCount = 0;
    }
    m_lastGameSceneCount = map == m_lastGameScene ? m_lastGameSceneCount + 1 : 0;
    return map;
}

void FlowManager::OnLateFrame() {
    if (m_targetScene == NONE || IsFading()) return;
    ReportSceneChange();
    m_scenesBefore = {m_previousScene, m_currentScene};
    m_movedOn = true;
    m_previousScene = std::exchange(m_currentScene, std::exchange(m_targetScene, NONE));
    Scene::Load(GetSceneString(m_currentScene));
    if (m_fade) m_fade->FadeIn();
}

void FlowManager::ReportSceneChange() {
    if (m_currentScene == MAIN_MENU) Reports().Report_GameTime(Action::MAINMENU_END);
    if (IsMatch(m_currentScene)) Reports().Report_GameTime(Action::GAMEPLAY_END);
    if (m_targetScene == MAIN_MENU) Reports().Report_GameTime(Action::MAINMENU_START);
    if (IsMatch(m_targetScene)) Reports().Report_GameTime(Action::GAMEPLAY_START);
}

void FlowManager::StartTimingWayToMenus() {
    if (m_currentScene == LOADING) Reports().Report_LoadingTimeStart(Loading::SESSION_START);
    if (IsGameMap(m_currentScene)) Reports().Report_LoadingTimeStart(Loading::GAME_END);
}

void FlowManager::OnSceneLoaded() {
    if (m_previousScene == LOADING) {
        if (m_currentScene == MAP_1) Reports().Report_LoadingTimeEnd(Loading::SESSION_START_TUT);
        if (m_currentScene == MAIN_MENU) Reports().Report_LoadingTimeEnd(Loading::SESSION_START);
    } else if (IsGameMap(m_previousScene) && m_currentScene == MAIN_MENU) {
        Reports().Report_LoadingTimeEnd(Loading::GAME_END);
    }
}

void FlowManager::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) {
    Reports().Report_LoadingTimeEnd(m_previousScene == MAIN_MENU ? Loading::GAME_START : Loading::GAME_START_REPLAY);
}

void FlowManager::OnPause(bool paused) { Reports().Report_GameTime(paused ? Action::MINIMIZE : Action::MAXIMIZE); }

}  // namespace smudgery

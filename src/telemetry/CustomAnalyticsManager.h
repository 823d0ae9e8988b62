#pragma once

#include <string>

#include "app/FlowManager.h"
#include "match/GameMode.h"
#include "profile/PlayerProfile.h"
#include "profile/Rewards.h"
#include "telemetry/AnalyticsManager.h"

namespace smudgery {

/// The game's catalogue of analytics events, one operation for each.
class CustomAnalyticsManager : public Analytics::Manager {
public:
    enum class GameTimeActions {
        NONE,
        START_APP,
        MINIMIZE,
        MAXIMIZE,
        GAMEPLAY_START,
        GAMEPLAY_END,
        MAINMENU_START,
        MAINMENU_END
    };
    enum class GameLoadingTime { NONE, SESSION_START, SESSION_START_TUT, GAME_START, GAME_START_REPLAY, GAME_END };
    enum class LoadFunnelStep {
        _0_NONE,
        _1_PERSISTANCE,
        _2_GAME_LOADED,
        _3_TERMS_AND_CONDITIONS,
        _4_RUN_STARTED,
        DONE
    };

    /// The instance registry's manager.
    static CustomAnalyticsManager& Instance();

    explicit CustomAnalyticsManager(const std::string& abTestId);

    /// Ignored while a match is counting.
    void Report_GameplayStart(int gamesPlayed, int gamesWon, int maxScore, FlowManager::SCENE currentScene,
                              GameMode gameMode, const std::string& character, FlowManager::SCENE previousScene);
    /// Ignored unless a match is counting.
    void Report_GameplayEnd(bool hasWon, int skillsUsed, int stunsDone, int timesStunned, int itemsCollected,
                            int itemsUsed, int builtTrees, int destroyedTrees, int score, float avgFps,
                            GameMode gameMode, int bucketsOwned, int bucketsStolen, int battleRoyalePosition,
                            const std::string& ticTacToeWinningCombination);
    void Report_GameplayResults(const std::string& action);

    /// Each step once a run, and only forward.
    void Report_LoadFunnel(LoadFunnelStep step);
    void Report_FTUXStep(PlayerProfile::FTUX_STEP step);
    void Report_GameTime(GameTimeActions action);
    void Report_LoadingTimeStart(GameLoadingTime gameLoadingStep);
    /// Only for the step that was started last.
    void Report_LoadingTimeEnd(GameLoadingTime gameLoadingStep);

    void Report_UIAction(const std::string& action);
    /// Once for each archetype; the profile remembers.
    void Report_CharacterDiscovered(const std::string& archetype);
    void Report_ColorSelection(const std::string& oldColor, const std::string& newColor, int colorsUnlocked);
    void Report_GeneralRanking(int trophiesAchieved, int trophiesAccumulated, int leaderboardRank);
    void Report_UnlockMilestone(TROPHY_REWARD_TYPE rewardType, const std::string& rewardItem);

    /// Hands the event to the debug facade, which drops it.
    static void PrintEvent(const std::string& eventName, const Analytics::Attributes& params);

private:
    int Game_GetPlayerProgress() const override;

    // Times are real seconds since start-up.
    float m_ftuxStartTime;
    float m_ftuxLastTime;
    float m_gameTimeActionTimestamp;
    GameTimeActions m_lastGameTimeAction = GameTimeActions::NONE;
    float m_loadingTimestamp = 0;
    GameLoadingTime m_loadingTransition = GameLoadingTime::NONE;
    float m_loadFunnelLastTimestamp = 0;
    float m_loadFunnelStartTimestamp = 0;
    LoadFunnelStep m_loadFunnelReported = LoadFunnelStep::_0_NONE;
    bool m_firstLoading = false;
};

}  // namespace smudgery

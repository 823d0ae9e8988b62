/*
 * Turns moments in the game into named analytics events. The constructor gives the hub its
 * settings and event table; after that the Report_ methods gather attributes from their arguments,
 * the profile and the device and pass them to Track_SendEvent. Timestamps and the last reported
 * step or action are kept between calls, to measure durations and to drop repeats. Order matters
 * for the pairs: a gameplay end needs a gameplay start before it, and a loading end must name the
 * loading step started last.
 */
#include "telemetry/CustomAnalyticsManager.h"

#include "app/InstanceManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "foundation/debug/Debug.h"
#include "platform/Device.h"
#include "profile/ProfileManager.h"

namespace smudgery {
namespace {

using Analytics::Attributes;
using Hub = Analytics::Manager;
using SCENE = FlowManager::SCENE;

// The two secrets are build settings; never log them.
constexpr const char* APPSFLYER_KEY = SMUDGERY_ATTRIBUTION_KEY;
constexpr const char* ZELN_APP_ID = SMUDGERY_TELEMETRY_APP_ID;
constexpr const char* APPSFLYER_APP_ID = "com.quillhaven.mossvale";
constexpr const char* ZELN_APP_NAME = "Harbor_Gale";
constexpr const char* kGameVersion = "LiveTest";
constexpr const char* kFirstLoadingKey = "REPORT_FirstLoading";

constexpr const char* TRACK_EVENT_GAME_START = "game.start";
constexpr const char* TRACK_EVENT_PLAYER_START = "player.start";
constexpr const char* TRACK_EVENT_GAMEPLAY_START = "gameplay.start";
constexpr const char* TRACK_EVENT_GAMEPLAY_QUIT = "gameplay.quit";
constexpr const char* TRACK_EVENT_GAMEPLAY_END = "gameplay.end";
constexpr const char* TRACK_EVENT_GAMEPLAY_RESULTS = "gameplay.results";
constexpr const char* TRACK_EVENT_GAME_LOAD_FUNNEL = "game.load.funnel";
constexpr const char* TRACK_EVENT_GAME_FIRST_UX = "game.first.ux";
constexpr const char* TRACK_EVENT_GAME_GAMETIME = "game.GameTime";
constexpr const char* TRACK_EVENT_GAME_UIACTION = "game.UIAction";
constexpr const char* TRACK_EVENT_GAME_CHARACTERDISCOVERED = "game.CharacterDiscovered";
constexpr const char* TRACK_EVENT_GAME_LOADINGTIMES = "game.LoadingTimes";
constexpr const char* TRACK_EVENT_GENERAL_COLOR_CHANGED = "general.colorChanged";
constexpr const char* TRACK_EVENT_GENERAL_RANKING = "general.ranking";
constexpr const char* TRACK_EVENT_GENERAL_UNLOCK_MILESTONE = "general.unlockMilestone";

// EventTable builds the hub's table from this list, so a new event constant reaches Setup only
// when it is added here as well.
constexpr std::string_view EVENTS[] = {
    TRACK_EVENT_GAME_START,
    TRACK_EVENT_PLAYER_START,
    Hub::TRACK_EVENT_MOBILE_START,
    Hub::TRACK_EVENT_MOBILE_STOP,
    TRACK_EVENT_GAMEPLAY_START,
    TRACK_EVENT_GAMEPLAY_QUIT,
    TRACK_EVENT_GAMEPLAY_END,
    TRACK_EVENT_GAMEPLAY_RESULTS,
    TRACK_EVENT_GAME_LOAD_FUNNEL,
    TRACK_EVENT_GAME_FIRST_UX,
    TRACK_EVENT_GAME_GAMETIME,
    TRACK_EVENT_GAME_UIACTION,
    TRACK_EVENT_GAME_CHARACTERDISCOVERED,
    TRACK_EVENT_GAME_LOADINGTIMES,
    Hub::TRACK_EVENT_GAME_CRASH,
    Hub::TRACK_EVENT_PLAYER_INFO,
    TRACK_EVENT_GENERAL_COLOR_CHANGED,
    TRACK_EVENT_GENERAL_RANKING,
    TRACK_EVENT_GENERAL_UNLOCK_MILESTONE,
};

// Makes one row for each listed event. The second field is true only for the hub's player info
// event, and the comparison is by text because id is a string_view.
std::vector<Analytics::TrackerEvent> EventTable() {
    using Analytics::ETrackerId;
    // The tracker ids are combined as bits, and all rows get the same mask.
    constexpr int trackersMask = static_cast<int>(ETrackerId::Zeln) | static_cast<int>(ETrackerId::Firebase);
    std::vector<Analytics::TrackerEvent> table;
    for (const std::string_view id : EVENTS) {
        table.emplace_back(std::string(id), id == Hub::TRACK_EVENT_PLAYER_INFO, trackersMask);
    }
    return table;
}

PlayerProfile& Profile() { return ProfileManager::Profile(); }

int MillisecondsSince(float then) { return TruncateToInt((Time::Real() - then) * 1000); }

/// The time since `then`, which moves on to now.
int Lap(float& then) { return MillisecondsSince(std::exchange(then, Time::Real())); }

// Gives the enumerator's name as a std::string, the text type that an attribute value holds.
// Renaming an enumerator therefore changes what the events report.
template <class E>
std::string Name(E value) {
    return std::string(EnumName(value));
}

// Names the place a match was entered from. Both tutorial maps count as the previous map, and a
// scene without a case of its own is reported as a replay.
const char* OriginName(SCENE previousScene) {
    switch (previousScene) {
        case SCENE::LOADING: return "Loading";
        case SCENE::MAIN_MENU: return "Main_Menu";
        case SCENE::TROPHY_ROAD: return "Trophy_Road";
        case SCENE::NEW_CHARACTER: return "New_Character";
        case SCENE::NEW_COLOR: return "New_Color";
        case SCENE::MAP_1:
        case SCENE::MAP_2: return "Previous_Map";
        default: return "Play_Again";
    }
}

// The reported words differ from the enumerators: SKILL is sent as "Character" and COLOR as
// "Paint". A type without a case gives an empty text, and the event is still sent.
const char* RewardTypeName(TROPHY_REWARD_TYPE type) {
    switch (type) {
        case TROPHY_REWARD_TYPE::SKILL: return "Character";
        case TROPHY_REWARD_TYPE::COLOR: return "Paint";
        case TROPHY_REWARD_TYPE::GAMEMODE: return "GameMode";
        default: return "";
    }
}

}  // namespace

CustomAnalyticsManager& CustomAnalyticsManager::Instance() { return InstanceManager::Instance()->analyticsManager(); }

// The first-time and game-time clocks start here, so the first duration each of them reports
// counts from construction. The load funnel sets its own clock at its first step.
CustomAnalyticsManager::CustomAnalyticsManager(const std::string& abTestId)
    : m_ftuxStartTime(Time::Real()), m_ftuxLastTime(Time::Real()), m_gameTimeActionTimestamp(Time::Real()) {
    Setup({APPSFLYER_KEY, APPSFLYER_APP_ID, ZELN_APP_NAME, ZELN_APP_ID, kGameVersion, kGameVersion, abTestId,
           EventTable()});
}

// Progress, as the hub asks for it, is the profile's count of completed matches.
int CustomAnalyticsManager::Game_GetPlayerProgress() const { return Profile().m_completedMatches; }

void CustomAnalyticsManager::Report_GameplayStart(int gamesPlayed, int gamesWon, int maxScore, SCENE currentScene,
                                                  GameMode gameMode, const std::string& character,
                                                  SCENE previousScene) {
    // A second start before Report_GameplayEnd is dropped here, so one match sends one start
    // event.
    if (Gameplay_HasBeenStarted()) return;
    Gameplay_Start();
    Attributes set;
    Att_AddSessionCount(set);
    Att_AddInt(set, "gamesPlayedNb", gamesPlayed);
    Att_AddInt(set, "gamesWonNb", gamesWon);
    Att_AddInt(set, "maxScore", maxScore);
    // Counts from MAP_1, which gives 0. The number follows the declaration order of SCENE, so
    // inserting or moving scenes after MAP_1 changes the reported values.
    Att_AddInt(set, "mapNumber", static_cast<int>(currentScene) - static_cast<int>(SCENE::MAP_1));
    Att_AddString(set, "mapId", FlowManager::GetSceneString(currentScene));
    Att_AddString(set, "chosenCharacter", character);
    Att_AddBatteryLevel(set);
    Att_AddString(set, "origin", OriginName(previousScene));
    Att_AddString(set, "gameMode", EnumName(gameMode));
    Track_SendEvent(TRACK_EVENT_GAMEPLAY_START, set);
}

// Sends the match summary and closes the match that Report_GameplayStart opened. A second call
// finds no match counting and sends nothing.
void CustomAnalyticsManager::Report_GameplayEnd(bool hasWon, int skillsUsed, int stunsDone, int timesStunned,
                                                int itemsCollected, int itemsUsed, int builtTrees, int destroyedTrees,
                                                int score, float avgFps, GameMode gameMode, int bucketsOwned,
                                                int bucketsStolen, int battleRoyalePosition,
                                                const std::string& ticTacToeWinningCombination) {
    if (!Gameplay_HasBeenStarted()) return;
    Attributes set;
    Att_AddBoolAsInt(set, "hasWon", hasWon);
    Att_AddInt(set, "howManySkillsUsed", skillsUsed);
    Att_AddInt(set, "numberOfStuns", stunsDone);
    Att_AddInt(set, "numberOfTimesStunned", timesStunned);
    Att_AddInt(set, "numberOfItemsCollected", itemsCollected);
    Att_AddInt(set, "numberOfItemsUsed", itemsUsed);
    Att_AddInt(set, "howManyTreesBuilt", builtTrees);
    Att_AddInt(set, "howManyTreesDestroyed", destroyedTrees);
    Att_AddInt(set, "score", score);
    Att_AddPlayerProgress(set);
    Att_AddTimePlayed(set);
    Att_AddBatteryLevel(set);
    Att_AddFloat(set, "avgFps", avgFps);
    Att_AddString(set, "gameMode", EnumName(gameMode));
    Att_AddInt(set, "bucketsOwned", bucketsOwned);
    Att_AddInt(set, "bucketsStolen", bucketsStolen);
    Att_AddInt(set, "battleRoyalePosition", battleRoyalePosition);
    Att_AddString(set, "winningTicTacToe", ticTacToeWinningCombination);
    Track_SendEvent(TRACK_EVENT_GAMEPLAY_END, set);
    // Stopping comes last, so that the time played above is read while the match is still
    // counting; it also lets the next Report_GameplayStart through.
    Gameplay_Stop();
}

// Does not check whether a match is counting, so it can also be sent after Report_GameplayEnd has
// stopped it.
void CustomAnalyticsManager::Report_GameplayResults(const std::string& action) {
    Track_SendEvent(TRACK_EVENT_GAMEPLAY_RESULTS, {{"action", action}});
}

void CustomAnalyticsManager::Report_LoadFunnel(LoadFunnelStep step) {
    // Relies on the declaration order of LoadFunnelStep. Steps may be skipped but not revisited:
    // after _2_GAME_LOADED, _1_PERSISTANCE is dropped while _4_RUN_STARTED is accepted.
    if (m_loadFunnelReported >= step) return;
    // The first step reported starts both clocks, so its own durations come out at about 0 and
    // later steps are measured from it.
    if (m_loadFunnelReported == LoadFunnelStep::_0_NONE) {
        m_loadFunnelStartTimestamp = m_loadFunnelLastTimestamp = Time::Real();
    }
    m_loadFunnelReported = step;
    // A missing key reads as 1, which marks a first loading. The key is set to 0 right after, so
    // the second step already reads 0; the |= keeps the answer true for the remaining steps of
    // this run. In a run that starts with a stored 0 the flag stays false.
    m_firstLoading |= Persistence_GetInt(kFirstLoadingKey, 1) > 0;
    Persistence_SetInt(kFirstLoadingKey, 0);
    // Lap moves only the last-step timestamp, so the total is still measured from the first step.
    // The flag is sent as an int because an attribute value has no bool alternative.
    Track_SendEvent(TRACK_EVENT_GAME_LOAD_FUNNEL, {{"stepName", Name(step)},
                                                   {"stepDuration", Lap(m_loadFunnelLastTimestamp)},
                                                   {"totalDuration", MillisecondsSince(m_loadFunnelStartTimestamp)},
                                                   {"firstLoad", int{m_firstLoading}}});
}

// Repeated steps are not filtered: each call goes through AddFtuxCounter, whose answer is sent as
// the retries. With construction at 1.0 s and steps at 3.0 s and 7.5 s, the step durations are
// 2000 and 4500 ms and the totals 2000 and 6500 ms.
void CustomAnalyticsManager::Report_FTUXStep(PlayerProfile::FTUX_STEP step) {
    if (Profile().m_ftuxDone) return;
    Track_SendEvent(TRACK_EVENT_GAME_FIRST_UX, {{"stepName", Name(step)},
                                                {"retriesNeeded", Profile().AddFtuxCounter(step)},
                                                {"stepDuration", Lap(m_ftuxLastTime)},
                                                {"totalDuration", MillisecondsSince(m_ftuxStartTime)}});
}

// Reports a change of action and how long the previous one lasted. A repeated action returns
// before Lap, so the clock keeps running from the last real change. The first event names NONE as
// the previous action.
void CustomAnalyticsManager::Report_GameTime(GameTimeActions action) {
    if (action == m_lastGameTimeAction) return;
    const GameTimeActions previous = std::exchange(m_lastGameTimeAction, action);
    Track_SendEvent(TRACK_EVENT_GAME_GAMETIME, {{"previousAction", Name(previous)},
                                                {"currentAction", Name(action)},
                                                {"timeSinceAction", Lap(m_gameTimeActionTimestamp)}});
}

// Only one loading step is timed at once: a new start replaces one that has not ended, and the end
// of the replaced step is then ignored.
void CustomAnalyticsManager::Report_LoadingTimeStart(GameLoadingTime gameLoadingStep) {
    m_loadingTransition = gameLoadingStep;
    m_loadingTimestamp = Time::Real();
}

void CustomAnalyticsManager::Report_LoadingTimeEnd(GameLoadingTime gameLoadingStep) {
    // An end for another step leaves the running measurement untouched, so the matching end can
    // still report it.
    if (gameLoadingStep != m_loadingTransition) return;
    // Clearing the step makes a second end for the same loading fail the check above.
    m_loadingTransition = GameLoadingTime::NONE;
    Attributes set;
    Att_AddString(set, "action", EnumName(gameLoadingStep));
    Att_AddString(set, "buildVersion", Device::ApplicationVersion());
    Att_AddHardware(set);
    Att_AddOsVersion(set);
    Att_AddInt(set, "time", MillisecondsSince(m_loadingTimestamp));
    Track_SendEvent(TRACK_EVENT_GAME_LOADINGTIMES, set);
}

void CustomAnalyticsManager::Report_UIAction(const std::string& action) {
    Track_SendEvent(TRACK_EVENT_GAME_UIACTION, {{"buttonName", action}, {"gamesPlayedNb", Profile().m_gamesPlayed}});
}

// The archetype is entered in the profile before the event is sent, so the next call for it
// returns at the check.
void CustomAnalyticsManager::Report_CharacterDiscovered(const std::string& archetype) {
    if (Profile().HasDiscoveredCharacter(archetype)) return;
    Profile().AddDiscoveredCharacter(archetype);
    Track_SendEvent(TRACK_EVENT_GAME_CHARACTERDISCOVERED,
                    {{"character", archetype}, {"gamesPlayedNb", Profile().m_gamesPlayed}});
}

// The trophy count is the profile's at the moment of the call, whereas Report_GeneralRanking takes
// its count from the caller.
void CustomAnalyticsManager::Report_ColorSelection(const std::string& oldColor, const std::string& newColor,
                                                   int colorsUnlocked) {
    Track_SendEvent(TRACK_EVENT_GENERAL_COLOR_CHANGED, {{"oldColor", oldColor},
                                                        {"newColor", newColor},
                                                        {"trophiesAccumulated", Profile().m_trophies},
                                                        {"colorsUnlocked", colorsUnlocked}});
}

void CustomAnalyticsManager::Report_GeneralRanking(int trophiesAchieved, int trophiesAccumulated, int leaderboardRank) {
    Track_SendEvent(TRACK_EVENT_GENERAL_RANKING, {{"trophiesAchieved", trophiesAchieved},
                                                  {"trophiesAccumulated", trophiesAccumulated},
                                                  {"leaderboardRank", leaderboardRank}});
}

// Trophies and games played are read from the profile at the time of the call, so a caller that
// also changes them decides by its order which values are sent.
void CustomAnalyticsManager::Report_UnlockMilestone(TROPHY_REWARD_TYPE rewardType, const std::string& rewardItem) {
    Track_SendEvent(TRACK_EVENT_GENERAL_UNLOCK_MILESTONE, {{"rewardType", RewardTypeName(rewardType)},
                                                           {"rewardItem", rewardItem},
                                                           {"trophiesAccumulated", Profile().m_trophies},
                                                           {"gamesPlayedNb", Profile().m_gamesPlayed}});
}

void CustomAnalyticsManager::PrintEvent(const std::string& eventName, const Attributes& params) {
    Debug::Log(eventName, Analytics::ToJson(params));
}

}  // namespace smudgery

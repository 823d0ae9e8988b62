/*
 * Declares the hub for usage reports, its settings and the causes for which a session ends. A game
 * derives from Manager to supply the player's progress, then calls Setup and InitAndRunTrackers,
 * in that order. After that the app's start, minimise and quit calls open and close sessions,
 * while the gameplay calls do the same for rounds. Both clocks are plain counters in which -1
 * means stopped, advanced by one shared routine. What has to last beyond a run, such as totals,
 * ids and marks of sent events, goes through the Persistence methods.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "telemetry/trackers/Tracker.h"

namespace smudgery::Analytics {

// The enumerators' own names are sent as the stopCause text, so renaming one changes the reported
// data.
enum class EMobileStopCause { app_closed, no_activity };

namespace Constants {

/// The order in which trackers receive an event.
inline constexpr ETrackerId TRACKER_ID_VALUES[] = {ETrackerId::AppsFlyer, ETrackerId::Zeln, ETrackerId::Firebase};

std::string GetMobileStopCauseAsString(EMobileStopCause cause);

}  // namespace Constants

// Read mainly once, as the trackers are built; SubVersion and the event list are taken then too,
// while ABTesting is read at each session start.
struct Settings {
    std::string AppsFlyerKey;
    std::string AppsFlyerAppId;
    std::string ZelnAppName;
    std::string ZelnAppId;
    std::string GameVersion;
    std::string SubVersion;
    std::string ABTesting;
    std::vector<TrackerEvent> Events;
};

/// The hub through which usage is reported: it owns the trackers, counts play time and keeps a few preferences.
/// Until InitAndRunTrackers, every event is dropped.
class Manager : public std::enable_shared_from_this<Manager> {
public:
    // Each name must equal the Id of an entry in Settings::Events, or the event is dropped without
    // notice.
    static constexpr const char* TRACK_EVENT_GAME_CRASH = "game.crash";
    static constexpr const char* TRACK_EVENT_MOBILE_START = "mobile.start";
    static constexpr const char* TRACK_EVENT_MOBILE_STOP = "mobile.stop";
    static constexpr const char* TRACK_EVENT_PLAYER_INFO = "player.info";

    Manager() = default;
    // The trackers' callbacks and the playtime routine hold this object's address, so it can be
    // neither copied nor moved.
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;
    virtual ~Manager();

    // Call it before InitAndRunTrackers: events and keys set afterwards don't reach trackers
    // already built.
    void Setup(Settings settings) { m_settings = std::move(settings); }
    void InitAndRunTrackers();
    /// Empty before the trackers run, and for the telemetry tracker until its session is open.
    std::string GetProfileId(ETrackerId trackerId) const;

    void Report_AppStartedOrMaximized();
    // Minimising ends the session just as quitting does, and the next Report_AppStartedOrMaximized
    // opens a new one from 0.
    void Report_AppMinimized() { Report_AppMinimizedOrQuit(EMobileStopCause::no_activity); }
    void Report_AppQuit() { Report_AppMinimizedOrQuit(EMobileStopCause::app_closed); }
    void Report_AppMinimizedOrQuit(EMobileStopCause cause);
    void Report_GameCrash(bool isFatal, const std::string& errorType, const std::string& errorMessage);
    void Report_PlayerInfo();

    void Track_SendEvent(const std::string& eventId, const Attributes& attributes);
    bool Track_IsUniqueEvent(const std::string& eventId) const;
    // Also false for an event that isn't unique or isn't in the settings, however often it was
    // sent.
    bool Track_HasUniqueEventBeenSent(const std::string& eventId) const;

    // Zero already counts as started, so a session is running before its first second is counted.
    void Session_Start() { Session_Playtime = 0; }
    void Session_Stop() { Session_Reset(); }
    bool Session_HasBeenStarted() const { return Session_Playtime >= 0; }
    // Calling this during a round restarts the count, and the seconds so far never reach the
    // total; call Gameplay_Stop first to keep them.
    void Gameplay_Start() { Gameplay_Playtime = 0; }
    void Gameplay_Stop();
    bool Gameplay_HasBeenStarted() const { return Gameplay_Playtime >= 0; }

    // Drops a running round without adding it to the total, unlike Gameplay_Stop. The trackers
    // stay in place.
    void Reset();
    void Session_Reset() { Session_Playtime = kNotRunning; }
    void Gameplay_Reset() { Gameplay_Playtime = kNotRunning; }
    void Persistence_Reset();

    /// Flushes changed preferences, and on request has the trackers store their state.
    void Persistence_Save(bool saveTrackers);
    int Persistence_GetInt(const std::string& key, int defaultValue = 0) const;
    void Persistence_SetInt(const std::string& key, int value);
    float Persistence_GetFloat(const std::string& key, float defaultValue = 0) const;
    void Persistence_SetFloat(const std::string& key, int value);
    std::string Persistence_GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void Persistence_SetString(const std::string& key, const std::string& value);
    bool Persistence_GetBool(const std::string& key, bool defaultValue = false) const;
    // Stored as the integer 1 or 0, so a key must not serve as both a flag and a number.
    void Persistence_SetBool(const std::string& key, bool value) { Persistence_SetInt(key, value); }

    int Persistence_SessionCount() const;
    void Persistence_SetSessionCount(int count);
    int Persistence_TotalPlaytime() const;
    void Persistence_SetTotalPlaytime(int seconds);
    /// Made on the first read.
    std::string Persistence_TrackingId();
    void Persistence_SetTrackingId(const std::string& id);
    // Gives the preference key under which a unique event is marked as sent; the writing and the
    // reading side must both use it.
    static std::string Persistence_GetUniqueEventId(const std::string& eventId);

    bool Persistence_IsSaveEnabled = true;

protected:
    // Asked anew for each start, stop and crash report, so it must be able to answer at any time,
    // even during a crash.
    virtual int Game_GetPlayerProgress() const = 0;

    static void Att_AddString(Attributes& set, const char* name, std::string_view value);
    static void Att_AddBoolAsInt(Attributes& set, const char* name, bool value) { Att_AddInt(set, name, value); }
    static void Att_AddInt(Attributes& set, const char* name, int value);
    static void Att_AddFloat(Attributes& set, const char* name, float value);

    void Att_AddPlayerProgress(Attributes& set) const;
    void Att_AddSessionCount(Attributes& set) const;
    void Att_AddSessionPlaytime(Attributes& set) const;
    void Att_AddTimePlayed(Attributes& set) const;
    void Att_AddTotalPlaytime(Attributes& set) const;
    static void Att_AddBatteryLevel(Attributes& set);
    static void Att_AddHardware(Attributes& set);
    static void Att_AddOsVersion(Attributes& set);

    Attributes Att_GetGameStartAttributes();
    static Attributes Att_GetPlayerStartAttributes() { return {}; }
    // The callback may run before the call returns or later, and a null one makes the call do
    // nothing.
    void Att_RequestAdvertisingId(std::function<void(bool success, const std::string& id)> callback);

private:
    // Must stay below 0, because the HasBeenStarted tests take 0 and above as running.
    static constexpr int kNotRunning = -1;

    void Init();
    const TrackerEvent* FindEvent(const std::string& eventId) const;
    Tracker* FindTracker(ETrackerId trackerId) const;
    void Tracke_OnEventSent(const std::string& eventId, bool success);
    Routine CountPlaytime();
    std::string InstallDate();

    // A copy of the settings' events made by Init; FindEvent returns pointers into it.
    std::vector<TrackerEvent> m_events;
    OrderedMap<ETrackerId, std::unique_ptr<Tracker>> m_trackers;
    // Set only after Init has built the trackers, and FindTracker returns null until then.
    bool m_initialised = false;
    std::string m_userGUID;
    Settings m_settings;
    RoutineHandle m_playtimeRoutine;
    // Started seconds.
    int Session_Playtime = kNotRunning;
    int Gameplay_Playtime = kNotRunning;
    bool Persistence_NeedsToSave = false;
};

}  // namespace smudgery::Analytics

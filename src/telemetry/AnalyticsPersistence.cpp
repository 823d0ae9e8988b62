// What the analytics hub keeps in the preference store.

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "telemetry/AnalyticsManager.h"

namespace smudgery::Analytics {
namespace {

constexpr const char* PERSISTENCE_PREFIX_UNIQUE_EVENT = "Ay.UE.";
constexpr const char* PERSISTENCE_SESSION_COUNT = "Ay.SessionCount";
constexpr const char* PERSISTENCE_TOTAL_PLAYTIME = "Ay.TotalPlaytime";
constexpr const char* PERSISTENCE_TRACKING_ID = "Ay.TrackingId";

}  // namespace

// Flushes the store only when a setter has raised Persistence_NeedsToSave, so repeated calls
// without a change in between do not write again. Before initialisation nothing is saved, trackers
// included.
void Manager::Persistence_Save(bool saveTrackers) {
    if (!m_initialised) return;
    // While saving is disabled the flag stays raised, so the change is still flushed by the first
    // call after saving is enabled again.
    if (Persistence_NeedsToSave && Persistence_IsSaveEnabled) {
        Preferences::Store().Save();
        Persistence_NeedsToSave = false;
    }
    if (!saveTrackers) return;
    // Trackers are saved whether or not the store was flushed above, since the flag covers only
    // values set through the hub.
    for (const auto& [id, tracker] : m_trackers) tracker->Save();
}

// Touches only the two flags; values already handed to the store stay there.
void Manager::Persistence_Reset() {
    Persistence_NeedsToSave = false;
    Persistence_IsSaveEnabled = true;
}

int Manager::Persistence_GetInt(const std::string& key, int defaultValue) const {
    return Preferences::Store().GetInt(key, defaultValue);
}

void Manager::Persistence_SetInt(const std::string& key, int value) {
    Preferences::Store().SetInt(key, value);
    Persistence_NeedsToSave = true;
}

float Manager::Persistence_GetFloat(const std::string& key, float defaultValue) const {
    return Preferences::Store().GetFloat(key, defaultValue);
}

void Manager::Persistence_SetFloat(const std::string& key, int value) {
    Preferences::Store().SetFloat(key, static_cast<float>(value));
    Persistence_NeedsToSave = true;
}

std::string Manager::Persistence_GetString(const std::string& key, const std::string& defaultValue) const {
    return Preferences::Store().GetString(key, defaultValue);
}

void Manager::Persistence_SetString(const std::string& key, const std::string& value) {
    Preferences::Store().SetString(key, value);
    Persistence_NeedsToSave = true;
}

// Booleans share the integer storage: the default goes in as 0 or 1, and a stored value other than
// 0 reads as true.
bool Manager::Persistence_GetBool(const std::string& key, bool defaultValue) const {
    return Persistence_GetInt(key, defaultValue) != 0;
}

int Manager::Persistence_SessionCount() const { return Persistence_GetInt(PERSISTENCE_SESSION_COUNT); }

void Manager::Persistence_SetSessionCount(int count) { Persistence_SetInt(PERSISTENCE_SESSION_COUNT, count); }

int Manager::Persistence_TotalPlaytime() const { return Persistence_GetInt(PERSISTENCE_TOTAL_PLAYTIME); }

void Manager::Persistence_SetTotalPlaytime(int seconds) { Persistence_SetInt(PERSISTENCE_TOTAL_PLAYTIME, seconds); }

// Creates the id on first use, which is why this getter is not const. The new id goes through the
// setter, so it raises the save flag and later calls find it in the store.
std::string Manager::Persistence_TrackingId() {
    if (Persistence_GetString(PERSISTENCE_TRACKING_ID).empty()) Persistence_SetTrackingId(Device::Current().NewGuid());
    return Persistence_GetString(PERSISTENCE_TRACKING_ID);
}

void Manager::Persistence_SetTrackingId(const std::string& id) { Persistence_SetString(PERSISTENCE_TRACKING_ID, id); }

// The prefix keeps event ids apart from the hub's own keys: "intro" becomes "Ay.UE.intro".
std::string Manager::Persistence_GetUniqueEventId(const std::string& eventId) {
    return PERSISTENCE_PREFIX_UNIQUE_EVENT + eventId;
}

}  // namespace smudgery::Analytics

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "telemetry/Attributes.h"

namespace smudgery {

namespace TozuServices {
class AsyncResult_Empty;
class Facade;
}  // namespace TozuServices

/// The session with our own telemetry service, through the online-services library. What the service has not
/// delivered waits in the event cache file for the next run's session.
class ZelnManager {
public:
    static constexpr const char* KEY_ZELNPROFILEID = "Zeln.profileId";

    ZelnManager(std::string appId, std::string gameVersion);
    ~ZelnManager();

    void Initializate();
    /// Tells `callback` whether a session is open, unless one is open or opening already.
    Routine StartSession(std::function<void(bool)> callback, std::string gameSku, std::string gameStartParams,
                         std::string playerStartParams, std::vector<std::string> allowedEventsToBeCached);

    /// `optParams` may be null.
    bool Send(const std::string& name, const Analytics::Attributes* optParams);
    void OnApplicationPause(bool paused) const;

    void OnGameSave();
    /// Blocks until the library has answered.
    void StoreUnsentEvents();
    /// Empty for a cache far larger than the library writes, which is put aside where it can be.
    std::string LoadUnsentEventsFromCache();
    void WriteUnsentEventsToCache(const std::string& events) const;
    void DeleteUnsentEventCache() const;

    /// Of this run's session; empty until it is open.
    const std::string& profileId() const { return mProfileId; }
    /// The same, asked of the library.
    std::string GetProfileID() const;
    /// Of the last session of any run.
    static std::string ZelnProfileID();
    static void SetZelnProfileID(const std::string& id);
    /// The service keeps the ids, so there is nothing to delete here.
    static void DeleteProfileIDs() {}

    bool mSkipGetCountryAndTime = true;

private:
    bool TryInitializate();
    bool Configure(const std::string& gameSku, const std::string& gameStartParams,
                   const std::vector<std::string>& allowedEventsToBeCached) const;
    std::unique_ptr<TozuServices::AsyncResult_Empty> CreateSession(const std::string& playerStartParams);
    /// Whether the run holds the data folder now, which it may have to lock afresh (HoldFolderFor).
    bool HoldsDataFolder() const;
    void OnSessionOpened();
    /// Returns where the cache went. Throws std::system_error when it can't be moved.
    std::filesystem::path PutOversizedCacheAside();

    std::string mApplicationId;
    std::string mBuildId;
    std::string mGameVersion;
    std::filesystem::path unsentEventsPath;
    bool mInitialized = false;
    bool mCreatingSession = false;
    bool mSessionCreated = false;
    std::unique_ptr<TozuServices::Facade> mFacade;
    std::string mProfileId;
    std::optional<std::string> m_unwrittenEvents;
    /// A cache far too large to read is still where it was found.
    bool m_oversizedCache = false;
};

}  // namespace smudgery

#include "telemetry/online/ZelnManager.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/debug/Debug.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "telemetry/online/TozuServices.h"
#include "telemetry/online/TozumobileToolkit.h"

namespace smudgery {

using namespace TozuServices;

constexpr unsigned kSaveGameMaxSize = 16384;
constexpr float kSecondsBetweenPolls = 1;
/// The library writes no more than kSaveGameMaxSize; a file far larger came from elsewhere.
constexpr uintmax_t kLargestCache = 1 << 20;

ZelnManager::ZelnManager(std::string appId, std::string gameVersion)
    : mApplicationId(std::move(appId)),
      mBuildId(Device::ApplicationVersion() + (Debug::isDebugBuild() ? "_DEV" : "")),
      mGameVersion(std::move(gameVersion)),
      unsentEventsPath(DataFolder() / "evcache") {}

ZelnManager::~ZelnManager() = default;

void ZelnManager::Initializate() {
    if (mInitialized) return;
    tozuservices::initializeSdk();
    TozumobileToolkit::instance();
    mInitialized = true;
}

bool ZelnManager::TryInitializate() {
    try {
        Initializate();
    } catch (const NativeLibraryError& error) {
        Log::Warning("Playing without telemetry, as the online-services library is missing: {}", error.what());
    }
    return mInitialized;
}

Routine ZelnManager::StartSession(std::function<void(bool)> callback, std::string gameSku, std::string gameStartParams,
                                  std::string playerStartParams, std::vector<std::string> allowedEventsToBeCached) {
    if (mSessionCreated || mCreatingSession) co_return;
    if (!TryInitializate()) co_return callback(false);

    mCreatingSession = true;
    if (!mSkipGetCountryAndTime) co_await TozumobileToolkit::instance().network_countryAndTime_init();
    if (Configure(gameSku, gameStartParams, allowedEventsToBeCached)) {
        // The session takes the cache, and delivers into the data folder as it opens: so it is started and asked
        // after only while the run holds the folder, and waits while another copy holds it.
        while (!HoldsDataFolder()) co_await Seconds{kSecondsBetweenPolls};
        const std::unique_ptr<AsyncResult_Empty> result = CreateSession(playerStartParams);
        while (result && (!HoldsDataFolder() || result->isProcessing())) co_await Seconds{kSecondsBetweenPolls};
        if (result && result->hasSucceeded()) OnSessionOpened();
    }
    mCreatingSession = false;
    callback(mSessionCreated);
}

bool ZelnManager::Configure(const std::string& gameSku, const std::string& gameStartParams,
                            const std::vector<std::string>& allowedEventsToBeCached) const {
    Vector_EventTypeInfo cacheable;
    for (const std::string& id : allowedEventsToBeCached) cacheable.Add(EventTypeInfo(EventType::Custom, id));
    const GameConfigEvent events(mGameVersion, cacheable, gameStartParams, String(), kSaveGameMaxSize, gameSku);
    const GameConfig config(ApplicationId(mApplicationId), mBuildId, events);
    return tozuservices::configureSdk(config) == ConfigureResult::Success;
}

std::unique_ptr<AsyncResult_Empty> ZelnManager::CreateSession(const std::string& playerStartParams) {
    std::string previousEvents;
    try {
        previousEvents = LoadUnsentEventsFromCache();
    } catch (const std::system_error& error) {
        // An open session would delete or replace the file.
        Log::Warning("Playing without telemetry, as the event cache can't be read: {}", error.what());
        return nullptr;
    }
    mFacade = std::make_unique<Facade>();
    return mFacade->createSession(PlayerCredentialsSilent(), EventsParams(playerStartParams, previousEvents));
}

bool ZelnManager::HoldsDataFolder() const {
    try {
        HoldFolderFor(unsentEventsPath);
        return true;
    } catch (const std::system_error&) {
        return false;  // Another copy's; the player hears of it from the next save.
    }
}

void ZelnManager::OnSessionOpened() {
    mProfileId = GetProfileID();
    SetZelnProfileID(mProfileId);
    mSessionCreated = true;
    // The library has the cache's content now, and has delivered what it could. Until what it still holds is stored,
    // the file keeps it all, so a run killed at this moment loses nothing.
    m_unwrittenEvents.emplace();
    if (m_oversizedCache) return;  // Nothing of it was read, so nothing is to be stored again.
    try {
        StoreUnsentEvents();
    } catch (const std::exception& error) {
        Log::Warning("The undelivered events of earlier runs are stored again at the next save: {}", error.what());
    }
}

bool ZelnManager::Send(const std::string& name, const Analytics::Attributes* optParams) {
    const std::unique_ptr<EventClient> client = mFacade ? mFacade->getEventClient() : nullptr;
    if (!client || !HoldsDataFolder()) return false;  // What the library delivers goes into the data folder.
    const EventInfoCustom event =
        optParams ? EventInfoCustom(name, Analytics::ToJson(*optParams)) : EventInfoCustom(name);
    return client->pushEvent(event) == PushEventResult::Success;
}

void ZelnManager::OnApplicationPause(bool paused) const {
    using State = PlatformHelper::State;
    if (mSessionCreated) PlatformHelper::changeState(paused ? State::Suspended : State::Foreground);
}

void ZelnManager::OnGameSave() {
    if (mSessionCreated) StoreUnsentEvents();
}

void ZelnManager::StoreUnsentEvents() {
    const std::unique_ptr<EventClient> client = mFacade ? mFacade->getEventClient() : nullptr;
    if (!client) return;
    // Popping takes the events from the library, so they stay here until a write has succeeded.
    const auto result = client->popUnsentEvents(m_unwrittenEvents ? *m_unwrittenEvents : LoadUnsentEventsFromCache());
    if (!result || !result->wait()) return;
    m_unwrittenEvents = result->getResult()->getUtf8();
    if (m_oversizedCache) PutOversizedCacheAside();  // Before anything takes its place.
    if (m_unwrittenEvents->empty()) {
        DeleteUnsentEventCache();  // All delivered.
    } else {
        WriteUnsentEventsToCache(*m_unwrittenEvents);
    }
    m_unwrittenEvents.reset();
}

std::string ZelnManager::LoadUnsentEventsFromCache() {
    if (m_oversizedCache) return "";
    try {
        return ReadFile(unsentEventsPath, kLargestCache).value_or("");
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::file_too_large) throw;
        // Left in place, it would keep every later session from opening. Until it is put aside, it is not read, and
        // nothing replaces it.
        m_oversizedCache = true;
        try {
            Log::Warning("The event cache is put aside as {}, and its events are lost: {}",
                         PutOversizedCacheAside().filename().string(), error.what());
        } catch (const std::system_error& refusal) {
            Log::Warning("The event cache is left unread where it is, as it can't be put aside ({}): {}",
                         refusal.code().message(), error.what());
        }
        return "";
    }
}

std::filesystem::path ZelnManager::PutOversizedCacheAside() {
    const std::filesystem::path copy = PutAside(unsentEventsPath);
    m_oversizedCache = false;
    return copy;
}

void ZelnManager::WriteUnsentEventsToCache(const std::string& events) const { ReplaceFile(unsentEventsPath, events); }

void ZelnManager::DeleteUnsentEventCache() const {
    HoldFolderFor(unsentEventsPath);
    std::error_code ignored;
    std::filesystem::remove(unsentEventsPath, ignored);
}

std::string ZelnManager::GetProfileID() const {
    const auto client = mFacade ? mFacade->getAuthenticationClient() : nullptr;
    const auto session = client ? client->getSessionInfo() : nullptr;
    const auto id = session ? session->getProfileId() : nullptr;
    return id ? id->getTextUtf8() : "";
}

std::string ZelnManager::ZelnProfileID() { return Preferences::Store().GetString(KEY_ZELNPROFILEID); }

void ZelnManager::SetZelnProfileID(const std::string& id) { Preferences::Store().SetString(KEY_ZELNPROFILEID, id); }

}  // namespace smudgery

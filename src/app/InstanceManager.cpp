#include "app/InstanceManager.h"

#include "engine/core/Log.h"
#include "foundation/Singletons.h"
#include "profile/ABTestingData.h"
#include "telemetry/CustomAnalyticsManager.h"
#include "telemetry/FTuxTracker.h"

namespace smudgery {
namespace {

/// A service that exists from the moment the application starts to quit.
struct Quitting {};

}  // namespace

Ref<InstanceManager> InstanceManager::Instance() {
    if (FindService<Quitting>()) return m_instance;
    return PersistentInstance(m_instance, "Instance Manager");
}

InstanceManager::InstanceManager() = default;
InstanceManager::~InstanceManager() = default;

void InstanceManager::OnCreate() {
    m_abTesting = &ABTestingData::Load();
    // Every later step leans on the analytics manager, so it is made even when the variant can't be chosen.
    std::string abTestId;
    try {
        abTestId = m_abTesting->GetABTestId();
    } catch (const std::exception& error) {
        Log::Error("Starting without an A/B variant, as the profile could not be made: {}", error.what());
    }
    m_analyticsManager = std::make_shared<CustomAnalyticsManager>(abTestId);
}

void InstanceManager::OnQuit() { Service<Quitting>(); }

void InstanceManager::CreateFtuxTracker() { m_fTuxTracker = std::make_unique<FTuxTracker>(); }

}  // namespace smudgery

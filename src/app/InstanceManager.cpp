#include "app/InstanceManager.h"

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
    m_analyticsManager = std::make_shared<CustomAnalyticsManager>(m_abTesting->GetABTestId());
}

void InstanceManager::OnQuit() { Service<Quitting>(); }

void InstanceManager::CreateFtuxTracker() { m_fTuxTracker = std::make_unique<FTuxTracker>(); }

}  // namespace smudgery

#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class ABTestingData;
class AxeSpawnSystem;
class BucketSpawnSystem;
class CustomAnalyticsManager;
class FTuxTracker;
class ItemSpawnSystem;

/// The registry of the run's shared services, and of the running match's spawners.
class InstanceManager : public Component {
public:
    /// Made on first use, but never again once the application is quitting: then it may be null.
    static Ref<InstanceManager> Instance();
    /// Null when there is none; never makes one.
    static Ref<InstanceManager> Existing() { return m_instance; }

    InstanceManager();
    ~InstanceManager() override;

    Broadcaster& broadcaster() { return m_broadcaster; }
    CustomAnalyticsManager& analyticsManager() const { return *m_analyticsManager; }
    const ABTestingData& abTesting() const { return *m_abTesting; }

    void CreateFtuxTracker();

    // Each spawner puts itself here when it is created; the reference turns null with it.
    Ref<ItemSpawnSystem> m_itemBoxSystem;
    Ref<AxeSpawnSystem> m_itemAxeSystem;
    Ref<BucketSpawnSystem> m_itemBucketSystem;

private:
    void OnCreate() override;
    void OnQuit() override;

    static inline Ref<InstanceManager> m_instance;

    Broadcaster m_broadcaster;
    std::shared_ptr<CustomAnalyticsManager> m_analyticsManager;
    std::unique_ptr<FTuxTracker> m_fTuxTracker;
    const ABTestingData* m_abTesting = nullptr;
};

}  // namespace smudgery

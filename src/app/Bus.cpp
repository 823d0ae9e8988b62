#include "app/Bus.h"

#include "app/InstanceManager.h"

namespace smudgery::Bus {

void Listen(IBroadcastListener& listener, std::initializer_list<BroadcastEventType> types) {
    const Ref<InstanceManager> registry = InstanceManager::Instance();
    if (!registry) return;
    for (const BroadcastEventType type : types) registry->broadcaster().AddListener(type, listener);
}

void StopListening(const IBroadcastListener& listener) {
    if (const auto registry = InstanceManager::Existing()) registry->broadcaster().RemoveListener(listener);
}

void Broadcast(BroadcastEventType type, const BroadcastEventInfo& info) {
    if (const auto registry = InstanceManager::Existing()) registry->broadcaster().Broadcast(type, info);
}

void Broadcast(BroadcastEventType type) {
    if (const auto registry = InstanceManager::Existing()) registry->broadcaster().Broadcast(type);
}

}  // namespace smudgery::Bus

/*
 * Keeps a list of shared entries for each event type and delivers an event by walking a copy of
 * that list backwards. Removal only marks an entry, and since the copy shares the entries, a
 * delivery under way sees the mark. Dead entries leave a list at the next AddListener for its
 * type.
 */
#include "foundation/Broadcaster.h"

#include <algorithm>
#include <ranges>

namespace smudgery {

void Broadcaster::AddListener(BroadcastEventType type, IBroadcastListener& listener) {
    Entries& entries = m_listeners[type];
    std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });

    Entry entry{&listener, listener.m_lifetime};
    if (auto* component = dynamic_cast<Referent*>(&listener)) entry.component = component;
    entries.push_back(std::make_shared<Entry>(std::move(entry)));
}

void Broadcaster::RemoveListener(BroadcastEventType type, const IBroadcastListener& listener) {
    for (const auto& entry : m_listeners[type]) {
        if (entry->listener == &listener && entry->IsLive()) {
            entry->removed = true;
            return;
        }
    }
}

void Broadcaster::RemoveListener(const IBroadcastListener& listener) {
    for (const auto& [type, entries] : m_listeners) {
        for (const auto& entry : entries) entry->removed |= entry->listener == &listener;
    }
}

void Broadcaster::Broadcast(BroadcastEventType type, const BroadcastEventInfo& info) {
    const Entries entries = m_listeners[type];  // A copy, since any listener may change the list.
    for (const auto& entry : entries | std::views::reverse) {
        // Checked right before each call, because a listener called earlier in this delivery may
        // have removed or destroyed this one.
        if (entry->IsLive()) entry->listener->OnBroadcastSignal(type, info);
    }
}

void Broadcaster::Broadcast(BroadcastEventType type) {
    static const BroadcastEventInfo kNoPayload;
    Broadcast(type, kNoPayload);
}

}  // namespace smudgery

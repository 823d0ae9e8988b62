#pragma once

#include <initializer_list>

#include "foundation/Broadcaster.h"

/// The instance registry's event bus. All of these do nothing once the registry is gone.
///
///     Bus::Listen(*this, {BroadcastEventType::GAME_OVER});
///
/// A listener needs no code for its destruction; StopListening is for one that goes deaf earlier, as when disabled.
namespace smudgery::Bus {

void Listen(IBroadcastListener& listener, std::initializer_list<BroadcastEventType> types);
void StopListening(const IBroadcastListener& listener);

void Broadcast(BroadcastEventType type, const BroadcastEventInfo& info);
void Broadcast(BroadcastEventType type);

}  // namespace smudgery::Bus

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"

namespace smudgery {

enum class BroadcastEventType {
    BUCKET_PICK_UP,
    BUCKET_DROP,
    TREE_CONQUERED,
    TREE_CUT,
    TREE_HIT,
    BOOST_OBTAINED,
    BOOST_LOST,
    ARCHETYPE_SELECTED,
    COLOR_SELECTED,
    GAME_LOADING_DONE,
    GAME_LOADING_SCREEN,
    GAME_COUNTDOWN,
    GAME_STARTED,
    GAME_PLAYER_FIRST_INPUT,
    GAME_OVER,
    GAME_NEXT,
    MAIN_MENU_LOADED,
    PLAYER_ELIMINATED,
    COUNT
};

/// The base of every payload. The sender owns it and may refill it, so a listener copies what it wants to keep.
struct BroadcastEventInfo {
    virtual ~BroadcastEventInfo() = default;

    /// Null when the payload is of another class.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

/// A listener's registrations end by themselves when it is destroyed, whether it is a component or a plain object.
class IBroadcastListener {
public:
    IBroadcastListener() = default;
    IBroadcastListener(const IBroadcastListener&) = delete;
    IBroadcastListener& operator=(const IBroadcastListener&) = delete;
    virtual ~IBroadcastListener() = default;

    virtual void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& broadcastEventInfo) = 0;

private:
    friend class Broadcaster;

    std::shared_ptr<char> m_lifetime = std::make_shared<char>();
};

/// The event bus; game code reaches the run's one bus through app/Bus.h. Listeners are called at once, the last
/// registered first. One that is added during a delivery waits for the next; one that is removed is not called.
class Broadcaster {
public:
    void AddListener(BroadcastEventType type, IBroadcastListener& listener);
    /// Removes the listener's earliest registration for that type.
    void RemoveListener(BroadcastEventType type, const IBroadcastListener& listener);
    /// Removes all of the listener's registrations.
    void RemoveListener(const IBroadcastListener& listener);

    void Broadcast(BroadcastEventType type, const BroadcastEventInfo& info);
    void Broadcast(BroadcastEventType type);

private:
    struct Entry {
        IBroadcastListener* listener;
        std::weak_ptr<char> lifetime;
        /// A destroyed component stays in memory until the frame ends, so its lifetime alone doesn't tell.
        std::optional<Ref<Referent>> component;
        bool removed = false;

        bool IsLive() const { return !removed && !lifetime.expired() && (!component || *component); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::map<BroadcastEventType, Entries> m_listeners;
};

}  // namespace smudgery

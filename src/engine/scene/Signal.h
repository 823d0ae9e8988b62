#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

/// Callbacks added from code, each of which lives as long as the component that owns it.
template <class... Args>
class Signal {
public:
    void Connect(Component& owner, std::function<void(Args...)> call) {
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener.owner; });
        m_listeners.push_back({owner, std::move(call)});
    }

    void Disconnect(const Component& owner) {
        std::erase_if(m_listeners, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    void Emit(Args... args) const {
        const std::vector<Listener> listeners = m_listeners;  // A callback may connect or disconnect.
        for (const Listener& listener : listeners) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> m_listeners;
};

}  // namespace smudgery

#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace smudgery {

/// A service that takes part in the frame. The calls are listed in the order in which a frame makes them.
class System {
public:
    virtual ~System() = default;

    /// Among systems, lower goes first; equal ones go in the order of their creation.
    virtual int Order() const { return 0; }

    /// Input.
    virtual void BeginFrame() {}
    /// Once a frame, around all of its physics steps. `blend` is how far the frame has run into the next step.
    virtual void BeforePhysics() {}
    virtual void StepPhysics() {}
    virtual void AfterPhysics(float /*blend*/) {}
    /// After the routines and before the late steps.
    virtual void Animate() {}
    /// After the late steps: whatever has to settle before it is drawn.
    virtual void PrepareDraw() {}
    virtual void Draw() {}

    /// The old scene is gone and the next one is not yet built.
    virtual void OnSceneUnloaded() {}
    virtual void OnPause(bool /*paused*/) {}
};

namespace detail {

template <class T>
inline T* s_service = nullptr;

void KeepService(System* system, std::function<void()> release);

}  // namespace detail

/// Makes `service` the run's one T. Services are destroyed after the last scene object, the newest first.
template <class T>
T& ProvideService(std::unique_ptr<T> service) {
    std::shared_ptr<T> owner = std::move(service);
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = owner.get();
    detail::s_service<T> = owner.get();
    detail::KeepService(system, [owner]() mutable {
        detail::s_service<T> = nullptr;
        owner.reset();
    });
    return *detail::s_service<T>;
}

/// The run's one T, or null while there is none.
template <class T>
T* FindService() {
    return detail::s_service<T>;
}

/// The run's one T, created on first use. Use this in place of a static variable: it ends with the run.
template <class T>
T& Service() {
    T* service = FindService<T>();
    return service ? *service : ProvideService(std::make_unique<T>());
}

}  // namespace smudgery

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace smudgery {

// What a routine can `co_await`, besides another Routine and the RoutineHandle of a started one.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};

struct RoutineTask;

/// Names a started routine. It may be kept after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> m_task;
};

/// A coroutine that a component starts or another routine awaits. It must take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds seconds);
        std::suspend_always await_transform(RealSeconds seconds);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

}  // namespace smudgery

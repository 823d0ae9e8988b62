/*
 * Runs coroutines as tasks, each holding a stack of nested routines and one recorded wait. An
 * await never blocks: it stores a condition in the task or pushes an inner routine, then suspends,
 * and Advance tells the two apart by the depth of the stack. Start runs a routine at once up to
 * its first wait, and Resume continues those whose wait is due in the given phase. Stopping only
 * sets `ended`; the coroutines themselves are destroyed later by Sweep.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace smudgery {
namespace {

/// Frame times are floats: without this, a wait of a whole number of frames could take one frame more.
constexpr double kRoundingSlack = 1e-5;

int NextFrameNumber() { return Clocks::Current().frame + 1; }

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    if (const auto task = m_task.lock()) task->ended = true;
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    // The whole wait is replaced, so conditions left over from an earlier await fall back to their
    // defaults.
    task->wait = {.frame = NextFrameNumber()};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    // No frame is set, so this can come due in the very frame that asked for it.
    task->wait = {.phase = RoutinePhase::EndOfFrame};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    // Both conditions must hold, so even zero seconds wait for the next frame. Awaiting 0.5 at
    // frame 10 and game time 2.0 is due from frame 11 on, once game time reaches 2.49999.
    task->wait = {.frame = NextFrameNumber(), .gameTime = Clocks::Current().game + seconds.value - kRoundingSlack};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds seconds) {
    task->wait = {.frame = NextFrameNumber(), .realTime = Clocks::Current().Real() + seconds.value - kRoundingSlack};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    task->wait = {.other = other};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    // The wait is left alone: Advance sees the deeper stack and runs the inner routine without
    // losing a frame.
    task->stack.push_back(std::move(inner));
    return {};
}

// An inner routine may refer to the locals of an outer one.
RoutineTask::~RoutineTask() {
    while (!stack.empty()) stack.pop_back();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive() || !owner.Object().IsActive()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->stack.push_back(std::move(routine));
    m_tasks.push_back(task);
    // The task is listed before it runs, so a StopAll from inside its first stretch already finds
    // it.
    Advance(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // The owner must still be alive, since an expired Ref resolves to null and no longer equals
    // its address.
    for (const auto& task : m_tasks) task->ended |= task->owner == &owner;
}

void RoutineScheduler::StopOrphans() {
    for (const auto& task : m_tasks) task->ended |= !task->owner || !task->owner->Object().IsActive();
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // By index: the list grows as routines start others, which have had their turn by then.
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        // Binds to the task and not to the list's pointer, because a Start during Advance may
        // reallocate the list.
        RoutineTask& task = *m_tasks[i];
        if (!task.ended && IsDue(task.wait, phase)) Advance(task);
    }
}

void RoutineScheduler::Sweep() {
    // The locals of a routine are destroyed only once the list is whole again.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (auto& task : m_tasks) {
        if (task->ended) ended.push_back(std::move(task));
    }
    // Moved-from pointers are null, so this removes just the ended tasks and keeps the others in
    // order.
    std::erase(m_tasks, nullptr);
}

bool RoutineScheduler::IsDue(const RoutineTask::Wait& wait, RoutinePhase phase) {
    const Clocks& clocks = Clocks::Current();
    return wait.phase == phase && clocks.frame >= wait.frame && clocks.game >= wait.gameTime &&
           clocks.Real() >= wait.realTime && !wait.other.IsRunning();
}

void RoutineScheduler::Advance(RoutineTask& task) {
    while (!task.ended) {
        const size_t depth = task.stack.size();
        const auto coroutine = task.stack.back().m_coroutine;
        // Set before each resume, because the await_transform overloads write through it and a
        // newly pushed routine doesn't have it yet.
        coroutine.promise().task = &task;
        coroutine.resume();
        if (task.stack.size() > depth) continue;
        if (!coroutine.done()) return;

        // Copied first, since popping the routine destroys the promise that holds it.
        const std::exception_ptr failure = coroutine.promise().failure;
        task.stack.pop_back();
        // A failure ends the whole task, outer routines included. After a normal end the loop goes
        // straight on with the routine that was waiting for this one.
        task.ended |= failure || task.stack.empty();
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (...) {
            Log::CurrentException(task.owner ? "a routine of " + task.owner->TypeName() : "a routine");
        }
    }
}

}  // namespace smudgery

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

enum class RoutinePhase { Frame, EndOfFrame };

/// A started routine, with the routines it is waiting inside of.
struct RoutineTask {
    struct Wait {
        RoutinePhase phase = RoutinePhase::Frame;
        int frame = 0;
        double gameTime = 0;
        double realTime = 0;
        RoutineHandle other;
    };

    ~RoutineTask();

    Ref<Component> owner;
    /// The innermost routine is last.
    std::vector<Routine> stack;
    Wait wait;
    bool ended = false;
};

class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    /// Stops the routines whose component is gone or whose object is inactive.
    void StopOrphans();

    void Resume(RoutinePhase phase);
    /// Frees the routines that have ended. None may be executing.
    void Sweep();

private:
    static bool IsDue(const RoutineTask::Wait& wait, RoutinePhase phase);
    /// Runs the task up to its next wait or its end.
    static void Advance(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};

}  // namespace smudgery

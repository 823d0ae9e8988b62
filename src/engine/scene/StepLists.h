#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

enum class Step { Physics, Frame, Late };

constexpr uint8_t BitOf(Step step) { return static_cast<uint8_t>(1 << static_cast<int>(step)); }

/// Which components take which step, in which order.
class StepLists {
public:
    /// Takes in a component that has just been enabled. It drops out by itself once it no longer is.
    void Add(Component& component);

    void RunFirstFrames();
    /// Runs the first frames that are due, then the step.
    void Run(Step step);

private:
    struct Entry {
        int order = 0;
        uint64_t serial = 0;
        Ref<Component> component;

        bool operator<(const Entry& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
    };
    struct List {
        std::vector<Entry> sorted;
        /// Kept apart, so that `sorted` doesn't change while it is walked.
        std::vector<Entry> added;
    };

    static void Call(Component& component, Step step);

    std::vector<Entry> m_unstarted;
    std::array<List, 3> m_lists;
};

}  // namespace smudgery

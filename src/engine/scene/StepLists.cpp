/*
 * Keeps enabled components in one list for each step, sorted by step order and then by serial, and
 * calls them from there. Add only queues: a component that hasn't started waits for
 * RunFirstFrames, which starts it and passes it back to Add, and Run merges newly queued entries
 * before it walks the list.
 */
#include "engine/scene/StepLists.h"

#include <algorithm>

#include "engine/scene/Guarded.h"

namespace smudgery {

void StepLists::Add(Component& component) {
    const Entry entry{component.StepOrder(), component.m_serial, component};
    if (!component.m_started) return m_unstarted.push_back(entry);
    for (const Step step : {Step::Physics, Step::Frame, Step::Late}) {
        // The listed bit stays set while the entry exists, so a component disabled and enabled
        // again between two runs isn't listed twice.
        if ((component.m_listedSteps | component.m_unusedSteps) & BitOf(step)) continue;
        component.m_listedSteps |= BitOf(step);
        m_lists[static_cast<size_t>(step)].added.push_back(entry);
    }
}

void StepLists::RunFirstFrames() {
    while (!m_unstarted.empty()) {
        std::vector<Entry> due = std::exchange(m_unstarted, {});
        std::sort(due.begin(), due.end());
        for (const Entry& entry : due) {
            Component* component = entry.component.Get();
            if (!component || !component->m_running || component->m_started) continue;
            // Set before Add, which would otherwise queue the component as unstarted again.
            component->m_started = true;
            Add(*component);
            component->Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void StepLists::Run(Step step) {
    RunFirstFrames();

    auto& [sorted, added] = m_lists[static_cast<size_t>(step)];
    if (!added.empty()) {
        std::sort(added.begin(), added.end());
        const auto middle = sorted.insert(sorted.end(), added.begin(), added.end());
        std::inplace_merge(sorted.begin(), middle, sorted.end());
        added.clear();
    }

    size_t kept = 0;
    for (const Entry& entry : sorted) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (!component->m_running || (component->m_unusedSteps & BitOf(step))) {
            component->m_listedSteps &= static_cast<uint8_t>(~BitOf(step));
            continue;
        }
        // `kept` never gets ahead of the entry being read, so the list can be compacted in place
        // during the calls.
        sorted[kept++] = entry;
        component->Guarded([&] { Call(*component, step); });
    }
    sorted.resize(kept);
}

void StepLists::Call(Component& component, Step step) {
    switch (step) {
        case Step::Physics: return component.OnPhysicsStep();
        case Step::Frame: return component.OnFrame();
        case Step::Late: return component.OnLateFrame();
    }
}

}  // namespace smudgery

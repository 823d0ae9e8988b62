#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/Synthesizer.h"

namespace smudgery {

/// Renders recipes on a thread of its own, and keeps their samples. It holds copies of the recipes.
class SoundBank {
public:
    SoundBank();

    /// Has the recipe rendered after those that wait already.
    void Order(const std::string& id, const SoundRecipe& recipe);
    /// Null while the samples aren't ready; they are then the next to be rendered. Valid as long as the bank.
    const StereoSamples* Find(const std::string& id);

private:
    struct Job {
        std::string id;
        SoundRecipe recipe;
    };

    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_ordered;
    std::deque<Job> m_jobs;
    std::map<std::string, StereoSamples> m_ready;
    /// Last, so that it has ended before the rest goes.
    std::jthread m_worker;
};

}  // namespace smudgery

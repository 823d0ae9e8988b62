/*
 * Passes recipes from the callers to one worker thread, which renders them one at a time and keeps
 * the samples by id. A single mutex guards both the queue and the finished samples.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

namespace smudgery {

SoundBank::SoundBank() : m_worker([this](const std::stop_token& stop) { Work(stop); }) {}

void SoundBank::Order(const std::string& id, const SoundRecipe& recipe) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back({id, recipe});
    m_ordered.notify_one();
}

const StereoSamples* SoundBank::Find(const std::string& id) {
    const std::scoped_lock lock(m_mutex);
    // A map's entries stay where they are when others are added, so the pointer outlives the lock.
    if (const auto ready = m_ready.find(id); ready != m_ready.end()) return &ready->second;
    if (const auto job = std::ranges::find(m_jobs, id, &Job::id); job != m_jobs.end()) {
        // Brings the job to the front and leaves the others in their order.
        std::rotate(m_jobs.begin(), job, job + 1);
    }
    return nullptr;
}

void SoundBank::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // A stop request ends the wait too, and leaves the queued jobs unrendered.
    while (m_ordered.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Rendering is slow, so Order and Find mustn't wait for it. Meanwhile the job is in
        // neither container, and Find gives null.
        lock.unlock();
        StereoSamples samples = Synthesize(job.recipe);
        lock.lock();
        m_ready.emplace(job.id, std::move(samples));
    }
}

}  // namespace smudgery

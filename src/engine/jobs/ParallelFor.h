#pragma once

namespace smudgery {

namespace detail {
void ParallelFor(int count, int grain, const void* job, void (*run)(const void* job, int begin, int end));
}

/// Calls `job(begin, end)` for slices of [0, count), of about `grain` or more indexes each, on all cores, and returns
/// when all are done. A job must not touch the scene.
template <class Job>
void ParallelFor(int count, int grain, const Job& job) {
    detail::ParallelFor(count, grain, &job,
                        [](const void* erased, int begin, int end) { (*static_cast<const Job*>(erased))(begin, end); });
}

}  // namespace smudgery

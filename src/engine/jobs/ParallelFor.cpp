#include "engine/jobs/ParallelFor.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace smudgery {

void detail::ParallelFor(int count, int grain, const void* job, void (*run)(const void* job, int begin, int end)) {
    if (count <= 0) return;
    // A single slice is not worth waking the workers for.
    if (count <= grain) return run(job, 0, count);
    tbb::parallel_for(tbb::blocked_range<int>(0, count, static_cast<size_t>(grain)),
                      [&](const tbb::blocked_range<int>& slice) { run(job, slice.begin(), slice.end()); });
}

}  // namespace smudgery

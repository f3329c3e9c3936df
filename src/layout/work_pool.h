// A few threads, started once and kept, that share out independent pieces of work: the
// clock-hour curves of a drawing are computed hour by hour on them.
#pragma once

#include <functional>

namespace meridia {

// Runs task(0) to task(count - 1), each exactly once, on the calling thread and the pool's
// threads, and returns when all have finished. The tasks must not depend on one another or
// touch shared state. An exception from a task is rethrown here once all have ended. Without
// threads to be had the calling thread does all the work.
void RunInParallel(int count, const std::function<void(int)>& task);

}  // namespace meridia

#pragma once
// How many processors this process may run on: the threads a study is worth starting.

namespace velmar::platform {

// The processors in the process's CPU affinity (sched_getaffinity), so that a run confined to a
// few cores (taskset, a container's cpuset) starts no more threads than it has; at least 1.
unsigned UsableProcessors();

}  // namespace velmar::platform

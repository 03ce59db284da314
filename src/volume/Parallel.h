#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace nodalux {

// The number of threads to use for `threads` (0: one per core), never more than `tasks`.
inline unsigned threadCount(unsigned threads, int tasks) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    return static_cast<unsigned>(
        std::clamp<long>(static_cast<long>(threads), 1L, std::max(1L, static_cast<long>(tasks))));
}

// Calls work(task) for every task 0 to tasks - 1, the tasks handed out in order to
// `threads` threads as each finishes its last one; the calling thread is one of them.
template <typename Work> void parallelFor(int tasks, unsigned threads, const Work& work) {
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int task = next++; task < tasks; task = next++) {
            work(task);
        }
    };
    const unsigned count = threadCount(threads, tasks);
    std::vector<std::jthread> helpers;
    helpers.reserve(count - 1);
    for (unsigned t = 1; t < count; ++t) {
        helpers.emplace_back(run);
    }
    run();
}

} // namespace nodalux

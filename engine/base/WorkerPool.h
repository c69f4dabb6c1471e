#pragma once
// A few threads for work the engine thread should not wait for (decoding
// pictures). Jobs run in the order given, several at once; they must not touch
// the scene graph. Jobs still waiting when the process ends are dropped.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The engine's shared pool: one thread fewer than the machine has cores, at most four.
    static WorkerPool& shared();
    void submit(std::function<void()> job);
    // Nothing queued and nothing running (a script waiting for background work to land asks).
    bool idle();

private:
    void work();
    unsigned wanted_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t running_ = 0;
    bool stopping_ = false;
};

}  // namespace eng

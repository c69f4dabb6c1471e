#include "engine/base/WorkerPool.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

WorkerPool::WorkerPool(unsigned threads) : wanted_(std::max(1u, threads)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1);
    return pool;
}

void WorkerPool::submit(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        // Threads start on demand: a run that never decodes in the background starts none.
        if (threads_.size() < wanted_ && threads_.size() < jobs_.size()) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

bool WorkerPool::idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.empty() && running_ == 0;
}

void WorkerPool::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            // The decoders keep their error text in per-thread storage that SDL frees only when asked.
            SDL_TLSCleanup();
            return;
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        job();
        lock.lock();
        --running_;
    }
}

}  // namespace eng

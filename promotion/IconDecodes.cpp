/*
 * Passes icon bytes from a waiting queue to workers and hands back finished pictures when polled.
 * add queues, start moves jobs into running_, and take collects them and refills the free places.
 * The two containers have no lock, so add, take and clear belong on one thread; the mutex in each
 * Job covers what the worker writes.
 */
#include "promotion/IconDecodes.h"

#include <mutex>

#include "engine/base/WorkerPool.h"
#include "engine/network/PictureDecode.h"
#include "engine/render/ImageScale.h"

// Owned jointly by running_ and the worker's function, so clear can let go of it while the decode
// still runs.
struct IconDecodes::Job {
    std::mutex mutex;
    bool done = false;
    Decoded result;
};

bool IconDecodes::add(std::string tag, std::vector<char> bytes, int maxSide) {
    if (waiting_.size() >= kMostWaiting) return false;
    waiting_.push_back({std::move(tag), std::move(bytes), maxSide});
    start();
    return true;
}

void IconDecodes::start() {
    while (running_.size() < kAtOnce && !waiting_.empty()) {
        auto job = std::make_shared<Job>();
        job->result.tag = waiting_.front().tag;
        auto work = [job, bytes = std::move(waiting_.front().bytes), maxSide = waiting_.front().maxSide] {
            eng::Image picture = eng::decodePicture(bytes);
            int width = picture.width(), height = picture.height();
            if (width > maxSide || height > maxSide) picture = eng::scaledToFit(picture, maxSide);
            // Locked after decoding, so take does not wait for a decode. Width and height were
            // read before shrinking.
            std::lock_guard<std::mutex> lock(job->mutex);
            job->result.picture = std::move(picture);
            job->result.width = width;
            job->result.height = height;
            job->done = true;
        };
        waiting_.pop_front();
        running_.push_back(job);
        if (run_)
            run_(std::move(work));
        else
            eng::WorkerPool::shared().submit(std::move(work));
    }
}

std::vector<IconDecodes::Decoded> IconDecodes::take() {
    std::vector<Decoded> finished;
    for (auto it = running_.begin(); it != running_.end();) {
        std::unique_lock<std::mutex> lock((*it)->mutex);
        if (!(*it)->done) {
            ++it;
            continue;
        }
        finished.push_back(std::move((*it)->result));
        // Released before the erase, which may destroy the Job and its mutex.
        lock.unlock();
        it = running_.erase(it);
    }
    start();
    return finished;
}

void IconDecodes::clear() {
    waiting_.clear();
    running_.clear();
}

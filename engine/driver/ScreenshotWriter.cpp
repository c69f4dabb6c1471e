/*
 * Passes pictures from the calling thread to one worker thread that encodes and writes them.
 * write() queues a job and starts the worker on first use, work() takes jobs from the front, and
 * finish() waits until none is queued or in progress. mutex_ guards the queue, the flags and the
 * failure list; wake_ rouses the worker, done_ the waiting callers.
 */
#include "engine/driver/ScreenshotWriter.h"

#include "engine/render/PngWriter.h"

namespace eng {

ScreenshotWriter::~ScreenshotWriter() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ScreenshotWriter::write(Image image, const std::string& path) {
    {
        // One picture may wait while another is encoded; more would only hold memory.
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return jobs_.size() < kMaxWaiting; });
        jobs_.push_back({std::move(image), path});
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

std::vector<std::string> ScreenshotWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    std::vector<std::string> failures;
    failures.swap(failures_);
    return failures;
}

void ScreenshotWriter::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // stopping_ alone does not end the thread: jobs still queued are written first.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job has left the queue but its file is not written yet; busy_ keeps finish() from
        // returning in that gap.
        busy_ = true;
        lock.unlock();
        std::string error;
        bool ok = writePNG(job.image, job.path, error);
        lock.lock();
        busy_ = false;
        if (!ok) failures_.push_back("cannot write the screenshot '" + job.path + "': " + error);
        done_.notify_all();
    }
}

}  // namespace eng

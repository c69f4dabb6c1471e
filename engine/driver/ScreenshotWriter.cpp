#include "engine/driver/ScreenshotWriter.h"

#include <algorithm>

#include "engine/render/PngWriter.h"

namespace eng {

namespace {
unsigned defaultEncoders() {
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}
}  // namespace

ScreenshotWriter::ScreenshotWriter(unsigned encoders) : encoders_(encoders ? encoders : defaultEncoders()) {}

ScreenshotWriter::~ScreenshotWriter() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void ScreenshotWriter::write(Image image, const std::string& path) {
    {
        // One picture may wait for each encoder besides the ones being encoded; more would only hold memory.
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return asked_ - written_ < 2 * static_cast<uint64_t>(encoders_); });
        jobs_.push_back({asked_++, std::move(image), path});
        // Threads start as pictures come, so a script with one screenshot starts one.
        if (threads_.size() < encoders_ && threads_.size() < asked_ - written_)
            threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

std::vector<std::string> ScreenshotWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return written_ == asked_; });
    std::vector<std::string> failures;
    failures.swap(failures_);
    return failures;
}

void ScreenshotWriter::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        std::vector<uint8_t> png = encodePNG(job.image);
        job.image = Image();
        lock.lock();
        packed_.emplace(job.number, Packed{std::move(job.path), std::move(png)});
        writeInTurn(lock);
    }
}

// Writes the encoded files whose turn has come, one thread at a time, so files keep their order.
void ScreenshotWriter::writeInTurn(std::unique_lock<std::mutex>& lock) {
    if (writing_) return;  // that thread writes this one too when its turn comes
    writing_ = true;
    for (auto next = packed_.find(written_); next != packed_.end(); next = packed_.find(written_)) {
        Packed file = std::move(next->second);
        packed_.erase(next);
        lock.unlock();
        std::string error;
        bool ok = writePNGFile(file.png, file.path, error);
        lock.lock();
        if (!ok) failures_.push_back("cannot write the screenshot '" + file.path + "': " + error);
        ++written_;
        done_.notify_all();
    }
    writing_ = false;
}

}  // namespace eng

#pragma once
// Encodes and writes the driver's screenshots on a thread of their own, so the
// engine thread only draws them. Files are written in the order they were asked
// for; finish() waits for every one and reports those that failed.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

class ScreenshotWriter {
public:
    ScreenshotWriter() = default;
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    void write(Image image, const std::string& path);
    // Blocks until every file asked for so far is written; answers one line per failed file.
    std::vector<std::string> finish();

private:
    static constexpr size_t kMaxWaiting = 1;
    void work();
    struct Job {
        Image image;
        std::string path;
    };
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    std::vector<std::string> failures_;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;
};

}  // namespace eng

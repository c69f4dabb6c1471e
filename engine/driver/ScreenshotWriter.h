#pragma once
// Encodes the driver's screenshots on threads of their own, several at once, so
// the engine thread only draws them. Files are written in the order they were
// asked for (a later picture of the same name wins); finish() waits for every
// one and reports those that failed. A few pictures at most wait, so a script
// asking for many faster than they pack holds bounded memory.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

class ScreenshotWriter {
public:
    // `encoders` threads at most; zero: one fewer than the machine's processors, from one to four.
    explicit ScreenshotWriter(unsigned encoders = 0);
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    void write(Image image, const std::string& path);
    // Blocks until every file asked for so far is written; answers one line per failed file.
    std::vector<std::string> finish();

private:
    void work();
    void writeInTurn(std::unique_lock<std::mutex>& lock);
    struct Job {
        uint64_t number;
        Image image;
        std::string path;
    };
    struct Packed {
        std::string path;
        std::vector<uint8_t> png;
    };
    unsigned encoders_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    std::map<uint64_t, Packed> packed_;  // encoded, waiting for the ones before them to be written
    uint64_t asked_ = 0, written_ = 0;   // numbers handed out, and files written (or failed) so far
    bool writing_ = false, stopping_ = false;
    std::vector<std::string> failures_;
    std::vector<std::thread> threads_;
};

}  // namespace eng

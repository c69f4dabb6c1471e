#pragma once
// The thread that runs the client's transfers side by side on one curl multi
// handle. It never touches engine objects: each finished answer goes to
// `deliver`, which the client makes post it to the engine thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/network/HttpRequest.h"

namespace eng {

class CurlTransfer;

class HttpWorker {
public:
    using Deliver = std::function<void(uint64_t id, HttpResponse response)>;
    // At most this many transfers run at once; later ones wait their turn. Enough
    // that a service retrying against a stalling server does not starve the others.
    static constexpr size_t kMaxRunning = 16;

    // Readies the platform's transfer library once, before any thread exists.
    static bool startTransferLibrary();
    // False (with `error`) when curl cannot make its multi handle.
    static std::unique_ptr<HttpWorker> start(Deliver deliver, std::string& error);
    // Aborts every transfer (nothing is delivered for them) and joins the thread.
    ~HttpWorker();

    void enqueue(uint64_t id, std::string url, std::string tag, const HttpLimits& limits, double timeoutSeconds);

private:
    struct Job {
        uint64_t id = 0;
        std::string url, tag;
        HttpLimits limits;
        double timeoutSeconds = 0;
    };

    HttpWorker(void* multi, Deliver deliver);
    void run();
    void startWaitingJobs();
    void collectFinished();

    void* multi_;  // CURLM*, kept opaque so users of this header need no curl
    Deliver deliver_;
    std::mutex mutex_;
    std::deque<Job> waiting_;
    bool stopping_ = false;
    std::map<uint64_t, std::unique_ptr<CurlTransfer>> running_;  // worker thread only
    std::thread thread_;
};

}  // namespace eng

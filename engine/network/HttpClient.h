#pragma once
// Asynchronous HTTP GET. Transfers run on a worker thread; every answer,
// failures included, is handed to the request's callback on the engine thread
// at the start of a frame (Director::mainLoop), never from inside send().

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/network/HttpHistory.h"
#include "engine/network/HttpRequest.h"

namespace eng {

class HttpWorker;

class HttpClient {
public:
    static HttpClient* getInstance();

    // Engine thread only, like everything below.
    void send(HttpRequest request);

    // Apply to requests sent afterwards.
    void setConnectTimeout(double seconds) { limits_.connectTimeoutSeconds = seconds; }
    void setTimeout(double seconds) { limits_.totalTimeoutSeconds = seconds; }
    void setMaxBodyBytes(size_t bytes) { limits_.maxBodyBytes = bytes; }
    void setMaxRedirects(int count) { limits_.maxRedirects = count; }
    void setCaFile(const std::string& path) { limits_.caFile = path; }
    const HttpLimits& getLimits() const { return limits_; }
    void resetLimits() { limits_ = HttpLimits{}; }

    // One line per request, oldest first: "http TAG URL CODE ok|fail: ERROR|pending".
    std::string describeHistory() const { return history_.describe(); }
    const HttpHistory& getHistory() const { return history_; }
    void clearHistory() { history_.clear(); }

    // Aborts every transfer and joins the worker; callbacks still owed are dropped.
    // The next send() starts a new worker. Also runs at process exit.
    void shutdown();

private:
    HttpClient() = default;
    void deliver(uint64_t id, const HttpResponse& response);
    // A failure decided on the engine thread, delivered on the next frame.
    void failSoon(uint64_t id, const std::string& tag, const std::string& url, const std::string& why);

    HttpLimits limits_;
    HttpHistory history_;
    uint64_t nextId_ = 1;
    // Callbacks stay here, on the engine thread: what they capture is not thread-safe.
    std::map<uint64_t, std::function<void(const HttpResponse&)>> callbacks_;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace eng

/*
 * Numbers each request and tracks it under that number until its answer is handed over. send()
 * records the request and its callback before anything can fail, then queues it on a worker
 * created at first use. Answers from the worker and from failSoon() take the same road, a task
 * posted through the Director that calls deliver(). The maps and history have no lock, so they
 * must stay on the engine thread.
 */
#include "engine/network/HttpClient.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/network/HttpUrl.h"
#include "engine/network/HttpWorker.h"
#include "engine/scene/Director.h"

namespace eng {

HttpClient* HttpClient::getInstance() {
    static HttpClient* instance = [] {
        if (!HttpWorker::startTransferLibrary())  // before any thread exists
            log("http: the network library did not start; requests will fail");
        Director::getInstance();  // the worker posts to it; make it here, not there
        // Exit must not wait on a slow server; callbacks are left alone, the game is gone.
        std::atexit([] { HttpClient::getInstance()->worker_.reset(); });
        return new HttpClient();  // lives for the whole process
    }();
    return instance;
}

void HttpClient::send(HttpRequest request) {
    uint64_t id = nextId_++;
    history_.started(id, request.tag, request.url);
    callbacks_[id] = std::move(request.callback);
    if (!isWebUrl(request.url)) {
        failSoon(id, request.tag, request.url, "only http:// and https:// addresses are allowed");
        return;
    }
    if (!worker_) {
        std::string error;
        worker_ = HttpWorker::start(
            [](uint64_t doneId, HttpResponse response) {
                // This runs on the worker thread, so it only posts. The id travels instead of the
                // callback, which stays in callbacks_.
                Director::getInstance()->runOnMainThread(
                    [doneId, r = std::move(response)] { HttpClient::getInstance()->deliver(doneId, r); });
            },
            error);
        // worker_ stays null after a failed start, so the next send() tries again.
        if (!worker_) {
            failSoon(id, request.tag, request.url, error);
            return;
        }
    }
    worker_->enqueue(id, request.url, request.tag, limits_, request.timeoutSeconds);
}

void HttpClient::failSoon(uint64_t id, const std::string& tag, const std::string& url, const std::string& why) {
    HttpResponse r;
    r.tag = tag;
    r.url = url;
    r.errorText = why;
    Director::getInstance()->runOnMainThread([id, r] { HttpClient::getInstance()->deliver(id, r); });
}

void HttpClient::deliver(uint64_t id, const HttpResponse& response) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return;  // dropped by shutdown()
    // Moved out and erased before the call, because the callback may itself call send() or
    // shutdown(), and clearing the map would otherwise destroy the function while it runs.
    auto callback = std::move(it->second);
    callbacks_.erase(it);
    history_.finished(id, response.succeed, response.responseCode, response.errorText);
    if (!response.succeed)
        log("http: %.100s %.200s failed: %.200s", response.tag.empty() ? "-" : response.tag.c_str(),
            response.url.c_str(), response.errorText.c_str());
    if (callback) callback(response);
}

void HttpClient::shutdown() {
    // The worker goes first: its destructor joins the thread, so no further answers get posted.
    // Answers posted earlier find no entry in deliver() and are dropped; ids are not reset, so
    // they cannot match a later request.
    worker_.reset();
    for (const auto& [id, callback] : callbacks_) history_.finished(id, false, 0, "cancelled by shutdown");
    callbacks_.clear();
}

}  // namespace eng

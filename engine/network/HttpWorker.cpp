/*
 * Runs transfers on one thread that drives a curl multi handle. enqueue() puts a job in waiting_
 * under the mutex and wakes the thread; run() then moves jobs into running_, lets curl work, hands
 * finished answers to deliver_ and sleeps in the poll. The mutex guards waiting_ and stopping_,
 * and deliver_ is called on the worker thread with the mutex free. The destructor stops the loop,
 * joins the thread and only then frees the multi handle.
 */
#include "engine/network/HttpWorker.h"

#include <curl/curl.h>

#include <system_error>

#include "engine/network/CurlLibrary.h"
#include "engine/network/CurlTransfer.h"

namespace eng {

namespace {
CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }
// Opened by start(), before any worker exists.
const CurlLibrary& curl() { return *CurlLibrary::get(); }
}  // namespace

bool HttpWorker::startTransferLibrary() {
    const CurlLibrary* library = CurlLibrary::get();
    return library && library->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

std::unique_ptr<HttpWorker> HttpWorker::start(Deliver deliver, std::string& error) {
    if (!CurlLibrary::get()) {
        error = "no network library";
        return nullptr;
    }
    CURLM* multi = curl().multi_init();
    if (!multi) {
        error = "cannot start the network worker";
        return nullptr;
    }
    // The worker owns multi from here on, so if the thread cannot be created, the destructor frees
    // it.
    std::unique_ptr<HttpWorker> worker(new HttpWorker(multi, std::move(deliver)));
    try {
        worker->thread_ = std::thread([w = worker.get()] { w->run(); });
    } catch (const std::system_error& e) {
        error = std::string("cannot start the network thread: ") + e.what();
        return nullptr;
    }
    return worker;
}

HttpWorker::HttpWorker(void* multi, Deliver deliver) : multi_(multi), deliver_(std::move(deliver)) {}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl().multi_wakeup(multiOf(multi_));
    // Not joinable when start() failed to create the thread.
    if (thread_.joinable()) thread_.join();
    curl().multi_cleanup(multiOf(multi_));
}

void HttpWorker::enqueue(uint64_t id, std::string url, std::string tag, const HttpLimits& limits,
                         double timeoutSeconds) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(Job{id, std::move(url), std::move(tag), limits, timeoutSeconds});
    }
    // curl remembers a wakeup sent while no poll is running and ends the next poll at once, so a
    // job queued just before the poll does not sit out its 1000 ms.
    curl().multi_wakeup(multiOf(multi_));
}

void HttpWorker::run() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
        }
        startWaitingJobs();
        int stillRunning = 0;
        curl().multi_perform(multiOf(multi_), &stillRunning);
        collectFinished();
        // Wakes for socket activity, curl's own timers, or enqueue()/shutdown.
        curl().multi_poll(multiOf(multi_), nullptr, 0, 1000, nullptr);
    }
    // The easy handles must leave the multi handle before clear() destroys their transfers, which
    // clean them up.
    for (auto& [id, transfer] : running_) curl().multi_remove_handle(multiOf(multi_), transfer->handle());
    running_.clear();
}

void HttpWorker::startWaitingJobs() {
    while (running_.size() < kMaxRunning) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (waiting_.empty()) return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
        }
        auto transfer = std::make_unique<CurlTransfer>(job.id, job.url, job.tag, job.limits, job.timeoutSeconds);
        // A transfer without a handle gets an error code too, so both failures share one path:
        // answered at once, without taking a place in running_.
        CURLMcode rc =
            transfer->handle() ? curl().multi_add_handle(multiOf(multi_), transfer->handle()) : CURLM_BAD_EASY_HANDLE;
        if (rc != CURLM_OK) {
            HttpResponse failed;
            failed.tag = job.tag;
            failed.url = job.url;
            failed.errorText = transfer->handle() ? curl().multi_strerror(rc) : transfer->setupError();
            deliver_(job.id, std::move(failed));
            continue;
        }
        running_[job.id] = std::move(transfer);
    }
}

void HttpWorker::collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl().multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;  // msg dies with remove_handle below
        CurlTransfer* transfer = nullptr;
        curl().easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        curl().multi_remove_handle(multiOf(multi_), easy);
        if (!transfer) continue;
        uint64_t id = transfer->id();
        // finish() reads the status from the easy handle and moves the body out, so it must come
        // before erase() destroys the transfer.
        HttpResponse response = transfer->finish(result);
        running_.erase(id);
        deliver_(id, std::move(response));
    }
}

}  // namespace eng

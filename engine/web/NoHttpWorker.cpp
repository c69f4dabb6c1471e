// The browser build's transfer worker, until requests go through the browser's
// fetch: every request fails with one clear reason, delivered like any answer.

#include "engine/network/HttpWorker.h"

namespace eng {

// The worker's table of running transfers stays empty here.
class CurlTransfer {};

bool HttpWorker::startTransferLibrary() { return true; }

std::unique_ptr<HttpWorker> HttpWorker::start(Deliver deliver, std::string&) {
    return std::unique_ptr<HttpWorker>(new HttpWorker(nullptr, std::move(deliver)));
}

HttpWorker::HttpWorker(void* multi, Deliver deliver) : multi_(multi), deliver_(std::move(deliver)) {}

HttpWorker::~HttpWorker() = default;

void HttpWorker::enqueue(uint64_t id, std::string url, std::string tag, const HttpLimits&, double) {
    HttpResponse failed;
    failed.errorText = "no network in the browser build yet";
    failed.tag = std::move(tag);
    failed.url = std::move(url);
    deliver_(id, std::move(failed));
}

}  // namespace eng

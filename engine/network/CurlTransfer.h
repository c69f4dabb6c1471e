#pragma once
// One GET on a curl easy handle: the safety options, and the shared transfer rules
// (TransferRules.h) fed from curl's callbacks and result. Lives on the client's worker thread.

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "engine/network/HttpRequest.h"
#include "engine/network/TransferRules.h"

namespace eng {

class CurlTransfer {
public:
    CurlTransfer(uint64_t id, std::string url, std::string tag, const HttpLimits& limits, double timeoutSeconds);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    uint64_t id() const { return id_; }
    // Null when curl could not make or set up the handle; setupError() says why.
    CURL* handle() const { return handle_; }
    const std::string& setupError() const { return setupError_; }
    // The answer once curl reports `result` for this transfer.
    HttpResponse finish(CURLcode result);

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    bool configure(const HttpLimits& limits, double timeoutSeconds);

    uint64_t id_;
    std::string url_;
    std::string tag_;
    CURL* handle_ = nullptr;
    std::string setupError_;
    CappedBody body_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace eng

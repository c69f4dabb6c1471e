#include "engine/network/CurlTransfer.h"

#include <cmath>

namespace eng {

namespace {
long toMilliseconds(double seconds) {
    if (!(seconds > 0)) return 1;  // NaN and non-positive mean "at once", never "no limit"
    return static_cast<long>(std::fmin(std::ceil(seconds * 1000), 24.0 * 3600 * 1000));
}
}  // namespace

CurlTransfer::CurlTransfer(uint64_t id, std::string url, std::string tag, const HttpLimits& limits,
                           double timeoutSeconds)
    : id_(id), url_(std::move(url)), tag_(std::move(tag)), maxBodyBytes_(limits.maxBodyBytes) {
    handle_ = curl_easy_init();
    if (!handle_) {
        setupError_ = "cannot start a transfer";
        return;
    }
    if (!configure(limits, timeoutSeconds)) {
        curl_easy_cleanup(handle_);
        handle_ = nullptr;
    }
}

CurlTransfer::~CurlTransfer() {
    if (handle_) curl_easy_cleanup(handle_);
}

bool CurlTransfer::configure(const HttpLimits& limits, double timeoutSeconds) {
    double total = timeoutSeconds > 0 ? timeoutSeconds : limits.totalTimeoutSeconds;
    long maxRedirects = limits.maxRedirects < 0 ? 0 : limits.maxRedirects;
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(handle_, option, value);
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_HTTPGET, 1L);
    // Only the web: no file://, no other protocol, not even after a redirect.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, maxRedirects > 0 ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, toMilliseconds(limits.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, toMilliseconds(total));
    // A declared length over the limit fails before the body; undeclared ones are cut in onBody.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    // Worker threads: curl must not use signals for its timeouts.
    set(CURLOPT_NOSIGNAL, 1L);
    // Shutdown must not wait for a name lookup that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_USERAGENT, "Trinketta");
    // Peers are always verified; a file only changes whom we trust.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty()) set(CURLOPT_CAINFO, limits.caFile.c_str());
    if (rc != CURLE_OK) {
        setupError_ = curl_easy_strerror(rc);
        return false;
    }
    return true;
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    size_t n = size * count;
    if (n > t->maxBodyBytes_ - t->body_.size()) {
        t->bodyTooLarge_ = true;
        return CURL_WRITEFUNC_ERROR;  // anything but n aborts the transfer
    }
    t->body_.insert(t->body_.end(), data, data + n);
    return n;
}

HttpResponse CurlTransfer::finish(CURLcode result) {
    HttpResponse r;
    r.tag = tag_;
    r.url = url_;
    long code = 0;
    if (handle_) curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
    r.responseCode = static_cast<int>(code);
    if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        r.errorText = "answer larger than the limit of " + std::to_string(maxBodyBytes_) + " bytes";
        return r;  // a cut body is of no use to anyone
    }
    r.body = std::move(body_);
    if (result != CURLE_OK)
        r.errorText = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(result);
    else if (code < 200 || code >= 300)
        r.errorText = "HTTP status " + std::to_string(code);
    else
        r.succeed = true;
    return r;
}

}  // namespace eng

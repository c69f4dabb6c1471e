#include "engine/network/CurlTransfer.h"

#include "engine/network/CurlLibrary.h"

namespace eng {

namespace {
const CurlLibrary& curl() { return *CurlLibrary::get(); }
}  // namespace

CurlTransfer::CurlTransfer(uint64_t id, std::string url, std::string tag, const HttpLimits& limits,
                           double timeoutSeconds)
    : id_(id), url_(std::move(url)), tag_(std::move(tag)), body_(limits.maxBodyBytes) {
    // Transfers are made only by a worker that opened the library (HttpWorker::start).
    handle_ = curl().easy_init();
    if (!handle_) {
        setupError_ = "cannot start a transfer";
        return;
    }
    if (!configure(limits, timeoutSeconds)) {
        curl().easy_cleanup(handle_);
        handle_ = nullptr;
    }
}

CurlTransfer::~CurlTransfer() {
    if (handle_) curl().easy_cleanup(handle_);
}

bool CurlTransfer::configure(const HttpLimits& limits, double timeoutSeconds) {
    TransferDeadlines deadlines = transferDeadlines(limits, timeoutSeconds);
    long maxRedirects = redirectsAllowed(limits);
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl().easy_setopt(handle_, option, value);
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_HTTPGET, 1L);
    // Only the web: no file://, no other protocol, not even after a redirect.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, maxRedirects > 0 ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, deadlines.connectMilliseconds);
    set(CURLOPT_TIMEOUT_MS, deadlines.totalMilliseconds);
    // A declared length over the limit fails before the body; undeclared ones are cut in onBody.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body_.limit()));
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
        setupError_ = curl().easy_strerror(rc);
        return false;
    }
    return true;
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    size_t n = size * count;
    // Anything but n aborts the transfer.
    return static_cast<CurlTransfer*>(self)->body_.append(data, n) ? n : CURL_WRITEFUNC_ERROR;
}

HttpResponse CurlTransfer::finish(CURLcode result) {
    long code = 0;
    if (handle_) curl().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
    if (result == CURLE_FILESIZE_EXCEEDED) body_.refuse();
    std::string error;
    if (result != CURLE_OK) error = errorBuffer_[0] ? errorBuffer_ : curl().easy_strerror(result);
    return finishedAnswer(url_, tag_, static_cast<int>(code), std::move(body_), error);
}

}  // namespace eng

/*
 * Turns the client's limits and the outcome of a transfer into plain values. The carrier fills a
 * CappedBody as bytes arrive, then hands it to finishedAnswer, where a refused body outranks a
 * transport error and that outranks the status.
 */
#include "engine/network/TransferRules.h"

#include <cmath>
#include <cstring>

namespace eng {

namespace {
long toMilliseconds(double seconds) {
    // Negated so that NaN, which fails every comparison, also ends here.
    if (!(seconds > 0)) return 1;
    // Rounds up, so 0.0004 s becomes 1 ms and not 0. The cap comes before the cast, so even
    // infinity fits a long.
    return static_cast<long>(std::fmin(std::ceil(seconds * 1000), 24.0 * 3600 * 1000));
}
}  // namespace

TransferDeadlines transferDeadlines(const HttpLimits& limits, double requestTimeoutSeconds) {
    double total = requestTimeoutSeconds > 0 ? requestTimeoutSeconds : limits.totalTimeoutSeconds;
    return TransferDeadlines{toMilliseconds(limits.connectTimeoutSeconds), toMilliseconds(total)};
}

int redirectsAllowed(const HttpLimits& limits) { return limits.maxRedirects < 0 ? 0 : limits.maxRedirects; }

char* CappedBody::reserve(size_t n) {
    // Subtracting avoids the overflow that size() + n could hit. The difference cannot wrap,
    // because bytes_ never outgrows maxBytes_.
    if (tooLarge_ || n > maxBytes_ - bytes_.size()) {
        tooLarge_ = true;
        return nullptr;
    }
    size_t at = bytes_.size();
    bytes_.resize(at + n);
    return bytes_.data() + at;
}

bool CappedBody::append(const char* data, size_t n) {
    char* room = reserve(n);
    if (!room) return false;
    if (n) std::memcpy(room, data, n);
    return true;
}

bool CappedBody::acceptsDeclared(uint64_t length) {
    if (length > maxBytes_) tooLarge_ = true;
    return !tooLarge_;
}

HttpResponse finishedAnswer(std::string url, std::string tag, int status, CappedBody body,
                            const std::string& transportError) {
    HttpResponse r;
    r.tag = std::move(tag);
    r.url = std::move(url);
    r.responseCode = status;
    if (body.tooLarge()) {
        r.errorText = "answer larger than the limit of " + std::to_string(body.limit()) + " bytes";
        return r;
    }
    r.body = body.take();
    if (!transportError.empty())
        r.errorText = transportError;
    else if (status < 200 || status >= 300)
        r.errorText = "HTTP status " + std::to_string(status);
    else
        r.succeed = true;
    return r;
}

}  // namespace eng

#pragma once
// What every GET does the same way whatever carries it (curl on the desktop, the
// browser's fetch in the web build): its deadlines, the cap on its body, and how
// its end becomes the answer the game sees.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"

namespace eng {

// Whole milliseconds, never "no limit" (NaN and non-positive mean at once) and never past a day.
struct TransferDeadlines {
    long connectMilliseconds = 1;
    long totalMilliseconds = 1;
};
// The request's own timeout wins over the client's total when it is set.
TransferDeadlines transferDeadlines(const HttpLimits& limits, double requestTimeoutSeconds);
// How many redirects a transfer may follow; a negative limit follows none.
int redirectsAllowed(const HttpLimits& limits);

// The body of one answer, refused as a whole once it would pass the limit: a cut body
// is of no use to anyone.
class CappedBody {
public:
    explicit CappedBody(size_t maxBytes) : maxBytes_(maxBytes) {}

    // Room for `n` more bytes at the end of the body, or null (and the body refused)
    // when they would pass the limit; the transfer should stop then.
    char* reserve(size_t n);
    bool append(const char* data, size_t n);
    // A length the server declares: over the limit, the body is refused before it comes.
    bool acceptsDeclared(uint64_t length);
    // The carrier found the body too large itself.
    void refuse() { tooLarge_ = true; }

    bool tooLarge() const { return tooLarge_; }
    size_t limit() const { return maxBytes_; }
    size_t size() const { return bytes_.size(); }
    std::vector<char> take() { return std::move(bytes_); }

private:
    size_t maxBytes_;
    bool tooLarge_ = false;
    std::vector<char> bytes_;
};

// The answer once a transfer ends. `transportError` is empty when the server's answer came
// whole; a refused body fails whatever else happened, a status outside 2xx fails but keeps
// its body.
HttpResponse finishedAnswer(std::string url, std::string tag, int status, CappedBody body,
                            const std::string& transportError);

}  // namespace eng

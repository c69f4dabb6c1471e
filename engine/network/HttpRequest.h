#pragma once
// One GET request and its answer.

#include <functional>
#include <string>
#include <vector>

namespace eng {

struct HttpResponse {
    bool succeed = false;    // transfer completed with a 2xx status
    int responseCode = 0;    // HTTP status; 0 when no answer came
    std::vector<char> body;  // delivered even with an error status
    std::string errorText;   // empty on success
    std::string tag;
    std::string url;

    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

struct HttpRequest {
    std::string url;  // http:// or https:// only
    std::string tag;
    // Called on the engine thread during a frame, never from inside send().
    std::function<void(const HttpResponse&)> callback;
    double timeoutSeconds = 0;  // whole transfer; 0 takes the client's default
};

// Limits every transfer runs under; the client copies them when a request is sent.
struct HttpLimits {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    size_t maxBodyBytes = 8u << 20;
    int maxRedirects = 3;
    // Certificate authorities to trust instead of the system's (a PEM file); empty: the system's.
    std::string caFile;
};

}  // namespace eng

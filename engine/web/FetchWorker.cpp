// The browser build's transfers: each GET is one window.fetch with an AbortController,
// under the same rules as the desktop's curl transfers (TransferRules.h). The page has
// one thread of its own, the engine's: fetch calls back on it between frames, and the
// answer still reaches the game through `deliver` at the start of a frame.
//
// What the browser decides for itself: it follows up to 20 redirects (none when the
// limit is 0), trusts its own certificate authorities (no CA file), has no connect
// phase to time on its own (only the whole transfer's deadline applies), queues
// requests to one server itself, and refuses another origin's answer without CORS.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <iterator>
#include <map>

#include "engine/network/HttpWorker.h"
#include "engine/network/TransferRules.h"

namespace eng {

// The curl worker's table of running transfers stays empty here; the fetches are below.
class CurlTransfer {};

namespace {

struct Fetch {
    std::string url, tag;
    CappedBody body;
    long totalMilliseconds = 0;
    int status = 0;
};

// Why a fetch ended, as the page's script reports it (FetchEnd in the script below).
enum FetchEnd { kFetchComplete = 0, kFetchTimedOut = 1, kFetchNetworkError = 2, kFetchRedirectRefused = 3 };
constexpr const char* kEndTexts[] = {
    "",
    "timed out after %ld ms",
    "the browser could not fetch it (no connection, or the server does not allow this page: CORS)",
    "redirected, and redirects are not allowed",
};

// The page's one worker (the client owns it) and its fetches, by request id.
struct FetchTable {
    HttpWorker::Deliver deliver;
    std::map<uint64_t, Fetch> running;
};
FetchTable* table = nullptr;

Fetch* fetchOf(double id) {
    if (!table) return nullptr;
    auto it = table->running.find(static_cast<uint64_t>(id));
    return it == table->running.end() ? nullptr : &it->second;
}

std::string endText(int end, long totalMilliseconds) {
    if (end < 0 || end >= static_cast<int>(std::size(kEndTexts))) end = kFetchNetworkError;
    char text[160];
    std::snprintf(text, sizeof text, kEndTexts[end], totalMilliseconds);
    return text;
}

}  // namespace

// The script's side. Ids travel as doubles: JavaScript numbers hold them exactly.
// Each step asks the C++ side whether to go on; a fetch aborted or refused there ends
// without another word from the script.
// clang-format off
EM_JS(void, trinkettaFetchStart, (double id, const char* url, double totalMs, int followRedirects), {
    const fetches = Module.trinkettaFetches = Module.trinkettaFetches || new Map();
    const controller = new AbortController();
    const entry = { controller: controller, timedOut: false };
    fetches.set(id, entry);
    const timer = setTimeout(() => { entry.timedOut = true; controller.abort(); }, totalMs);
    const live = () => fetches.get(id) === entry;
    const end = (why) => {
        clearTimeout(timer);
        if (!live()) return;
        fetches.delete(id);
        controller.abort();
        _trinkettaFetchEnd(id, why);
    };
    fetch(UTF8ToString(url), { method: "GET", signal: controller.signal, credentials: "omit",
                               cache: "no-store", referrerPolicy: "no-referrer",
                               redirect: followRedirects ? "follow" : "manual" })
        .then(async (response) => {
            if (!live()) return;
            if (response.type === "opaqueredirect") return end(3);
            const declared = response.headers.get("Content-Length");
            const length = declared !== null && /^[0-9]+$/.test(declared) ? Number(declared) : -1;
            if (!_trinkettaFetchHeaders(id, response.status, length)) return end(0);
            if (response.body) {
                const reader = response.body.getReader();
                for (;;) {
                    const part = await reader.read();
                    if (!live()) return;
                    if (part.done) break;
                    const at = _trinkettaFetchRoom(id, part.value.length);
                    if (!at) return end(0);
                    HEAPU8.set(part.value, at);
                }
            }
            end(0);
        })
        .catch(() => end(entry.timedOut ? 1 : 2));
});

EM_JS(void, trinkettaFetchAbort, (double id), {
    const entry = Module.trinkettaFetches && Module.trinkettaFetches.get(id);
    if (!entry) return;
    Module.trinkettaFetches.delete(id);
    entry.controller.abort();
});
// clang-format on

extern "C" {

// The answer's status and declared length (-1: none) have come; 0 stops the fetch.
EMSCRIPTEN_KEEPALIVE int trinkettaFetchHeaders(double id, int status, double declaredLength) {
    Fetch* f = fetchOf(id);
    if (!f) return 0;
    f->status = status;
    return declaredLength < 0 || f->body.acceptsDeclared(static_cast<uint64_t>(declaredLength)) ? 1 : 0;
}

// Where the next `bytes` of the body go, or 0 when they would pass the limit (the fetch stops).
EMSCRIPTEN_KEEPALIVE char* trinkettaFetchRoom(double id, double bytes) {
    Fetch* f = fetchOf(id);
    return f ? f->body.reserve(static_cast<size_t>(bytes)) : nullptr;
}

// The fetch is over: `end` says why (FetchEnd).
EMSCRIPTEN_KEEPALIVE void trinkettaFetchEnd(double id, int end) {
    Fetch* f = fetchOf(id);
    if (!f) return;
    uint64_t key = static_cast<uint64_t>(id);
    Fetch done = std::move(*f);
    table->running.erase(key);
    std::string error = end == kFetchComplete ? "" : endText(end, done.totalMilliseconds);
    table->deliver(key, finishedAnswer(std::move(done.url), std::move(done.tag), done.status, std::move(done.body),
                                       error));
}

}  // extern "C"

bool HttpWorker::startTransferLibrary() { return true; }

std::unique_ptr<HttpWorker> HttpWorker::start(Deliver deliver, std::string&) {
    std::unique_ptr<HttpWorker> worker(new HttpWorker(nullptr, deliver));
    table = new FetchTable{std::move(deliver), {}};
    return worker;
}

HttpWorker::HttpWorker(void* multi, Deliver deliver) : multi_(multi), deliver_(std::move(deliver)) {}

HttpWorker::~HttpWorker() {
    if (!table) return;
    for (const auto& [id, fetch] : table->running) trinkettaFetchAbort(static_cast<double>(id));
    delete table;
    table = nullptr;
}

void HttpWorker::enqueue(uint64_t id, std::string url, std::string tag, const HttpLimits& limits,
                         double timeoutSeconds) {
    TransferDeadlines deadlines = transferDeadlines(limits, timeoutSeconds);
    Fetch f{url, std::move(tag), CappedBody(limits.maxBodyBytes), deadlines.totalMilliseconds, 0};
    table->running.emplace(id, std::move(f));
    trinkettaFetchStart(static_cast<double>(id), url.c_str(), static_cast<double>(deadlines.totalMilliseconds),
                        redirectsAllowed(limits) > 0 ? 1 : 0);
}

}  // namespace eng

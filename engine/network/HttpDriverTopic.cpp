#include "engine/network/HttpDriverTopic.h"

#include <chrono>
#include <sstream>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"
#include "engine/driver/Driver.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr double kDefaultWaitSeconds = 10;
constexpr double kMaxWaitSeconds = 120;

size_t pendingRequests() {
    size_t n = 0;
    for (const HttpHistoryEntry& e : HttpClient::getInstance()->getHistory().entries()) n += !e.done;
    return n;
}

// Waits on the wall clock, at most `limit` seconds, until every request has been
// answered and handed to its handler, and the work answers start in the background
// (an icon's decode) is done for the next frame to take; answers how many are still out.
size_t waitForAnswers(double limit) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    for (;;) {
        // Asked before the drain: whatever the workers finished has handed its answers over by then.
        bool workersIdle = WorkerPool::shared().idle();
        Director::getInstance()->drainMainThreadTasks();
        size_t pending = pendingRequests();
        if ((pending == 0 && workersIdle) || std::chrono::steady_clock::now() >= deadline) return pending;
#ifdef __EMSCRIPTEN__
        // The page's fetches answer only while the script lets the page run (ASYNCIFY).
        emscripten_sleep(2);
#else
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
#endif
    }
}

bool readLimit(const Driver::Args& a, size_t at, double& limit, std::string& error) {
    limit = kDefaultWaitSeconds;
    if (a.size() <= at) return true;
    if (Driver::parseNumber(a[at], limit) && limit >= 0 && limit <= kMaxWaitSeconds) return true;
    error = "expected seconds from 0 to 120, got '" + a[at] + "'";
    return false;
}

}  // namespace

void addHttpDriverTopic(Driver& driver) {
    driver.addPrinter("http", "", [&driver](const Driver::Args&, std::string&) {
        std::istringstream lines(HttpClient::getInstance()->describeHistory());
        std::string line;
        bool any = false;
        while (std::getline(lines, line)) {
            driver.out(line);
            any = true;
        }
        if (!any) driver.out("http none");
        return true;
    });
    // Real servers answer in real time while the script's clock stands still: wait (on the
    // wall clock, bounded) until every request has been answered and handed to its handler.
    driver.addCommand("http-wait", 0, 1, "[SECONDS]", [&driver](const Driver::Args& a, std::string& error) {
        double limit;
        if (!readLimit(a, 0, limit, error)) return false;
        size_t pending = waitForAnswers(limit);
        driver.out(pending == 0 ? "http-wait idle" : "http-wait pending " + std::to_string(pending));
        return true;
    });
    // The same before every frame, so that servers asked many times over many frames (one
    // icon after another) answer at the same frames in every run.
    driver.addCommand("http-sync", 1, 2, "on|off [SECONDS]", [](const Driver::Args& a, std::string& error) {
        double limit;
        if ((a[0] != "on" && a[0] != "off") || !readLimit(a, 1, limit, error)) {
            if (error.empty()) error = "http-sync takes on or off";
            return false;
        }
        if (a[0] == "off") {
            Director::getInstance()->setFrameGate(nullptr);
            return true;
        }
        Director::getInstance()->setFrameGate([limit] {
            if (waitForAnswers(limit) == 0) return;
            log("http-sync: answers still outstanding after %g s; frames no longer wait for the network", limit);
            Director::getInstance()->setFrameGate(nullptr);
        });
        return true;
    });
}

}  // namespace eng

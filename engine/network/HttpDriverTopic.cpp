#include "engine/network/HttpDriverTopic.h"

#include <chrono>
#include <sstream>
#include <thread>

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
        double limit = kDefaultWaitSeconds;
        if (!a.empty()) {
            if (!Driver::parseNumber(a[0], limit) || limit < 0 || limit > kMaxWaitSeconds) {
                error = "expected seconds from 0 to 120, got '" + a[0] + "'";
                return false;
            }
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        for (;;) {
            Director::getInstance()->drainMainThreadTasks();
            size_t pending = pendingRequests();
            if (pending == 0) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                driver.out("http-wait pending " + std::to_string(pending));
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        driver.out("http-wait idle");
        return true;
    });
}

}  // namespace eng

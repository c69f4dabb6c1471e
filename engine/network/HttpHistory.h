#pragma once
// What the client was asked for and how each request ended, for the automation driver.

#include <cstdint>
#include <deque>
#include <string>

namespace eng {

struct HttpHistoryEntry {
    uint64_t id = 0;
    std::string tag;
    std::string url;
    bool done = false;
    bool succeed = false;
    int responseCode = 0;
    std::string errorText;
};

class HttpHistory {
public:
    // Keeps the newest entries only: a retrying service must not grow it without end.
    static constexpr size_t kMaxEntries = 256;

    void started(uint64_t id, const std::string& tag, const std::string& url);
    void finished(uint64_t id, bool succeed, int responseCode, const std::string& errorText);
    // One line per request, oldest first: "http TAG URL CODE ok|fail: ERROR|pending".
    std::string describe() const;
    const std::deque<HttpHistoryEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::deque<HttpHistoryEntry> entries_;
};

}  // namespace eng

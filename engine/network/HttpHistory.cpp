/*
 * Keeps a bounded list of requests, matched by id: started() appends a pending entry and
 * finished() fills in its outcome.
 */
#include "engine/network/HttpHistory.h"

namespace eng {

void HttpHistory::started(uint64_t id, const std::string& tag, const std::string& url) {
    // With 256 entries held, the next request pushes out the oldest even if it is still pending.
    // finished() then finds no match for that id and changes nothing.
    if (entries_.size() >= kMaxEntries) entries_.pop_front();
    HttpHistoryEntry e;
    e.id = id;
    e.tag = tag;
    e.url = url;
    entries_.push_back(std::move(e));
}

void HttpHistory::finished(uint64_t id, bool succeed, int responseCode, const std::string& errorText) {
    // Newest first: the entry is almost always near the end.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->id != id) continue;
        it->done = true;
        it->succeed = succeed;
        it->responseCode = responseCode;
        it->errorText = errorText;
        return;
    }
}

std::string HttpHistory::describe() const {
    std::string text;
    for (const auto& e : entries_) {
        text += "http " + (e.tag.empty() ? std::string("-") : e.tag) + " " + e.url + " " +
                std::to_string(e.responseCode) + " ";
        // done is tested first, since succeed is also false while a request is pending.
        if (!e.done)
            text += "pending";
        else if (e.succeed)
            text += "ok";
        else
            text += "fail: " + e.errorText;
        text += "\n";
    }
    return text;
}

}  // namespace eng

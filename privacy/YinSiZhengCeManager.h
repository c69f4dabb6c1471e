#pragma once
// The privacy-policy text: fetched as HTML from the policy server, reduced to
// plain lines and kept for the rest of the run.

#include <functional>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"

class YinSiZhengCeManager {
public:
    static YinSiZhengCeManager* getInstance();

    virtual std::string getYinSiNeiRong() const { return neiRong_; }
    virtual void setYinSiNeiRong(const std::string& text) { neiRong_ = text; }

    // "http://host:port" or "https://..."; empty means no server: nothing is requested.
    void setServer(const std::string& base);
    const std::string& getServer() const { return server_; }
    // Where requests go; the engine's HTTP client unless a test says otherwise.
    void setSender(std::function<void(eng::HttpRequest)> sender) { sender_ = std::move(sender); }

    void addYinSiHttp();
    // Asks again unless a request is on its way or the pause after the last
    // failure (growing like the lists') has not passed yet.
    void askWhenDue();
    // Failed or garbled answers in a row; 0 once one brought the text.
    int getFailureCount() const { return failures_; }
    // No text, and none to wait for: no server, or the first few requests all failed. The window
    // then says there is no connection (and still shows the text if a later request brings it).
    bool isOutOfReach() const { return neiRong_.empty() && (server_.empty() || failures_ >= kOutOfReachAfter); }
    static constexpr int kOutOfReachAfter = 3;
    void onResponseCallback(const eng::HttpResponse& response);

    void decodeNeiRong(const std::string& html);
    static std::vector<std::string> decodeNeiRongQie(const std::string& text, const std::string& separator);
    static std::string decodeNeiRongQu(const std::string& line);

    // Requests asked for this run (sent or not, for want of a server).
    int getRequestCount() const { return requests_; }

    static constexpr const char* kRequestTag = "http_yinsizhengce";

private:
    YinSiZhengCeManager() = default;
    void answerFailed();
    virtual ~YinSiZhengCeManager() = default;

    std::string neiRong_;
    std::string server_;
    bool warnedNoServer_ = false;
    int requests_ = 0;
    bool inFlight_ = false;
    int failures_ = 0;
    double notBefore_ = 0;  // the engine clock's total time
    std::function<void(eng::HttpRequest)> sender_;
};

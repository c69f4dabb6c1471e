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
    void onResponseCallback(const eng::HttpResponse& response);

    void decodeNeiRong(const std::string& html);
    static std::vector<std::string> decodeNeiRongQie(const std::string& text, const std::string& separator);
    static std::string decodeNeiRongQu(std::string line);

    // Requests asked for this run (sent or not, for want of a server).
    int getRequestCount() const { return requests_; }

    static constexpr const char* kRequestTag = "http_yinsizhengce";

private:
    YinSiZhengCeManager() = default;
    virtual ~YinSiZhengCeManager() = default;

    std::string neiRong_;
    std::string server_;
    bool warnedNoServer_ = false;
    int requests_ = 0;
    std::function<void(eng::HttpRequest)> sender_;
};

#pragma once
// The three promoted-app lists of the promotion server and their icons. Panels
// only read what is held here and ask for icons; they never talk to the server.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/render/Texture.h"
#include "promotion/IconDecodes.h"

struct APP_TYPE {
    int app_id = 0;
    std::string app_name;
    std::string app_link;
    std::string app_image;
    std::string ac_image2;
    std::string ac_image1;
    // Shared by every entry with the same icon tag, held in the engine's picture
    // cache (so counted with the other pictures); null until it arrives.
    eng::RefPtr<eng::Texture> icon;
};

class AppManager {
public:
    static AppManager* getInstance();

    // "http://host:port" or "https://..."; empty means no server: nothing is requested.
    void setServer(const std::string& base);
    const std::string& getServer() const { return server_; }
    // Where requests go; the engine's HTTP client unless a test says otherwise.
    void setSender(std::function<void(eng::HttpRequest)> sender) { sender_ = std::move(sender); }
    // Where icons are decoded and shrunk: the engine's worker pool unless a test says otherwise.
    // The finished pictures are taken on the engine thread, in the frames after.
    void setIconDecoder(IconDecodes::Runner run) { decodes_.setRunner(std::move(run)); }

    void addXinAppHttp();
    void addHuoBaoAppHttp();
    void addTuiChuAppHttp();
    void onResponseCallback(const eng::HttpResponse& response);

    void addPngHttp(int index);
    void addPngHttp2(int index);
    void addPngHttp3(int index);
    void onResponseCallbackApp(const eng::HttpResponse& response);

    static bool ishadValueFromVector(const std::vector<std::string>& list, const std::string& value);
    static bool ishadValueFromVector(const std::vector<APP_TYPE>& list, const APP_TYPE& value);
    int getNotGoodIndex();

    virtual bool getisFirst() const { return isFirst_; }
    virtual void setisFirst(bool first) { isFirst_ = first; }

    const std::vector<APP_TYPE>& getTuiChuApps() const { return lists_[kTuiChu].apps; }
    const std::vector<APP_TYPE>& getXinApps() const { return lists_[kXin].apps; }
    const std::vector<APP_TYPE>& getHuoBaoApps() const { return lists_[kHuoBao].apps; }
    bool isTuiChuLoaded() const { return lists_[kTuiChu].loaded; }
    bool isXinLoaded() const { return lists_[kXin].loaded; }
    bool isHuoBaoLoaded() const { return lists_[kHuoBao].loaded; }
    // A list the panels can no longer wait for: no server, or its first few requests all failed.
    // The requests go on in the background; a list that comes later is shown as usual.
    bool isTuiChuOutOfReach() const { return outOfReach(lists_[kTuiChu]); }
    bool isXinOutOfReach() const { return outOfReach(lists_[kXin]); }
    bool isHuoBaoOutOfReach() const { return outOfReach(lists_[kHuoBao]); }
    static constexpr int kOutOfReachAfter = 3;
    int getRandomPick() const { return randomPick_; }
    // The run's draw replaced (tests choose the badge pattern).
    void setRandomPick(int pick) { randomPick_ = pick; }
    const std::array<int, 6>& getHotBadgeIndices() const { return badges_; }
    void setHotBadgeIndices(const std::array<int, 6>& badges) { badges_ = badges; }

    // A failed list request waits this long before the next one: 0.5 s doubling to 30 s.
    double getRetryDelay(const std::string& tag) const;
    // A failed icon is not asked for again before this much time has passed, growing the same way.
    double getIconRetryDelay(const std::string& iconTag) const;
    // Forgets everything, as a new run would (the tests start each case from here).
    void resetRun();

    static constexpr const char* kIconDriverNode = "http_request_node";
    // No slot shows an icon larger than this; a larger picture is shrunk on arrival.
    static constexpr int kIconSide = 256;
    // Key of an icon in the engine's picture cache.
    static std::string iconCacheKey(const std::string& iconTag) { return "promotion-icon:" + iconTag; }

private:
    enum ListId { kTuiChu, kXin, kHuoBao, kListCount };
    struct AppList {
        const char* tag = "";
        const char* query = "";
        const char* iconPrefix = "";
        bool loaded = false;
        int failures = 0;
        std::vector<APP_TYPE> apps;
    };

    AppManager();
    bool outOfReach(const AppList& list) const {
        return !list.loaded && (server_.empty() || list.failures >= kOutOfReachAfter);
    }
    void requestList(ListId id);
    void requestIcon(ListId id, int index);
    AppList* listForTag(const std::string& tag);
    bool takeAnswer(AppList& list, const std::string& body);
    void listFailed(const std::string& tag);
    void drawHotBadges();
    void startIconDriver();
    // Takes the run's icons out of the picture cache.
    void forgetIcons();
    void iconDriverStep();
    void iconFailed(const std::string& iconTag);
    // Every finished icon decode into its entries; stops looking once none is left.
    void takeDecodedIcons();
    void iconDecoded(IconDecodes::Decoded& decoded);
    void scheduleRetry(ListId id);
    void send(const std::string& url, const std::string& tag, void (AppManager::*handler)(const eng::HttpResponse&));

    std::array<AppList, kListCount> lists_;
    std::array<int, 6> badges_{};
    int randomPick_ = 0;
    bool isFirst_ = true;
    std::vector<std::string> iconsInFlight_;
    struct IconRetry {
        int failures = 0;
        double notBefore = 0;  // the engine clock's total time
    };
    std::map<std::string, IconRetry> iconRetries_;
    IconDecodes decodes_;
    std::vector<std::string> listsInFlight_;
    std::string server_;
    bool warnedNoServer_ = false;
    std::function<void(eng::HttpRequest)> sender_;
};

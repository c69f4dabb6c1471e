/*
 * Fetches three app lists as JSON, leaves out installed apps and duplicates, and brings in the
 * icons of what remains. requestList() sends, onResponseCallback() takes the answer, and once all
 * three lists are loaded a node in the running scene asks for missing icons one by one. An icon
 * goes from requestIcon() through the decoder to iconDecoded(), which puts it into the matching
 * entries. Answers are matched by tag, and the same tags guard against asking twice. Failed lists
 * and icons are asked for again after a growing pause. The hot list also gets six badge positions.
 */
#include "promotion/AppManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/formats/JsonParse.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpUrl.h"
#include "engine/network/RetryPause.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "state/DataManager.h"

namespace {
// Means that no pair is too close; real results are positions 0 to 5, so it cannot be mistaken for
// one.
constexpr int kNoBadIndex = 666;
// Six indices at least 2 apart need 11 entries (0, 2, 4, 6, 8, 10); on a shorter list the redraw
// loop in drawHotBadges() could not end.
constexpr int kMinHotForSpreading = 15;
constexpr int kMaxJsonDepth = 16;
constexpr size_t kMaxAppsPerList = 100;
// Left-out elements count here but not towards kMaxAppsPerList, so a long answer full of installed
// apps is cut off too.
constexpr size_t kMaxExaminedPerList = 1000;
constexpr std::array<int, 6> kFirstBadges{1, 6, 10, 20, 30, 40};

constexpr const char* kIconDecodesKey = "promotion-icon-decodes";

double backoffSeconds(int failures) { return eng::retryPauseSeconds(failures); }

double now() { return eng::Director::getInstance()->getTotalTime(); }

// Takes what follows the first '=': "page?id=app.one" gives "app.one", and a link without '=' is
// used whole.
std::string packageName(const std::string& link) {
    size_t eq = link.find('=');
    return eq == std::string::npos ? link : link.substr(eq + 1);
}

// False when the member is there but not a string: such an element is left out.
bool readText(const rapidjson::Value& app, const char* key, std::string& out) {
    auto it = app.FindMember(key);
    if (it == app.MemberEnd()) return true;
    if (!it->value.IsString()) return false;
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// One member of the wrong type rejects the whole element, and app may then be half filled, so the
// caller must drop it. A missing member just keeps its default.
bool readApp(const rapidjson::Value& element, APP_TYPE& app) {
    if (!element.IsObject()) return false;
    auto id = element.FindMember("app_id");
    if (id != element.MemberEnd()) {
        if (!id->value.IsInt()) return false;
        app.app_id = id->value.GetInt();
    }
    return readText(element, "app_name", app.app_name) && readText(element, "app_link", app.app_link) &&
           readText(element, "app_image", app.app_image) && readText(element, "ac_image2", app.ac_image2) &&
           readText(element, "ac_image1", app.ac_image1);
}
}  // namespace

AppManager* AppManager::getInstance() {
    static AppManager* instance = new AppManager();
    return instance;
}

AppManager::AppManager() { resetRun(); }

// Puts lists, badges, retries and marks back to their start but keeps the server and the sender.
// The constructor runs it too, and a missing director is allowed for.
void AppManager::resetRun() {
    struct Names {
        const char *tag, *query, *iconPrefix;
    };
    // Indexed by ListId, so the rows must stay in the order kTuiChu, kXin, kHuoBao.
    static constexpr Names kNames[kListCount] = {
        {"http_tuichu_app", "/port/api/appList?type=1&source_id=3", "tuichu_"},
        {"http_xin_app", "/port/api/appList?type=2&source_id=3", "xin_"},
        {"http_huobao_app", "/port/api/appList?type=5&source_id=3", "huobao_"},
    };
    // Must come before the lists are replaced: the cache keys are read from the icons they hold.
    forgetIcons();
    for (int id = 0; id < kListCount; ++id) {
        lists_[id] = AppList{};
        lists_[id].tag = kNames[id].tag;
        lists_[id].query = kNames[id].query;
        lists_[id].iconPrefix = kNames[id].iconPrefix;
    }
    badges_ = kFirstBadges;
    randomPick_ = std::rand() % 6;
    isFirst_ = true;
    iconsInFlight_.clear();
    iconRetries_.clear();
    decodes_.clear();
    listsInFlight_.clear();
    warnedNoServer_ = false;
    if (eng::Director* director = eng::Director::peekInstance()) director->getScheduler()->unscheduleAllForTarget(this);
}

void AppManager::forgetIcons() {
    eng::Director* director = eng::Director::peekInstance();
    for (AppList& list : lists_)
        for (APP_TYPE& app : list.apps)
            if (app.icon && director) director->getTextureCache()->removeTextureForKey(app.icon->getPath());
}

void AppManager::setServer(const std::string& base) {
    // The queries start with '/', so trailing slashes are cut off here. A base that is not http(s)
    // ends up as no server at all.
    server_ = base;
    while (!server_.empty() && server_.back() == '/') server_.pop_back();
    if (!server_.empty() && !eng::isWebUrl(server_)) {
        eng::log("AppList : promotion server \"%s\" is not http(s); promotion stays offline", server_.c_str());
        server_.clear();
    }
}

void AppManager::send(const std::string& url, const std::string& tag,
                      void (AppManager::*handler)(const eng::HttpResponse&)) {
    eng::HttpRequest request;
    request.url = url;
    request.tag = tag;
    // The answer finds its list or icon again by tag, so the request holds no pointer to an entry
    // that may be gone by then.
    request.callback = [this, handler](const eng::HttpResponse& r) { (this->*handler)(r); };
    if (sender_)
        sender_(std::move(request));
    else
        eng::HttpClient::getInstance()->send(std::move(request));
}

void AppManager::addXinAppHttp() { requestList(kXin); }
void AppManager::addHuoBaoAppHttp() { requestList(kHuoBao); }
void AppManager::addTuiChuAppHttp() { requestList(kTuiChu); }

void AppManager::requestList(ListId id) {
    AppList& list = lists_[id];
    // A tag leaves listsInFlight_ on a failure or a reset, not on success, so an answered list is
    // not requested again in the same run.
    if (ishadValueFromVector(listsInFlight_, list.tag)) return;
    if (server_.empty()) {
        if (!warnedNoServer_) eng::log("AppList : no promotion server set; the panels stay empty");
        warnedNoServer_ = true;
        return;
    }
    send(server_ + list.query, list.tag, &AppManager::onResponseCallback);
    listsInFlight_.push_back(list.tag);
}

AppManager::AppList* AppManager::listForTag(const std::string& tag) {
    for (AppList& list : lists_)
        if (tag == list.tag) return &list;
    return nullptr;
}

double AppManager::getRetryDelay(const std::string& tag) const {
    for (const AppList& list : lists_)
        if (tag == list.tag) return backoffSeconds(list.failures);
    return 0;
}

double AppManager::getIconRetryDelay(const std::string& iconTag) const {
    auto it = iconRetries_.find(iconTag);
    return it == iconRetries_.end() ? 0 : backoffSeconds(it->second.failures);
}

// Offline, asking again at once would mean a request every frame for ever.
void AppManager::scheduleRetry(ListId id) {
    AppList& list = lists_[id];
    ++list.failures;
    std::string key = std::string("retry_") + list.tag;
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    scheduler->unschedule(this, key);
    scheduler->schedule(
        this, key, static_cast<float>(getRetryDelay(list.tag)),
        [this, id, key](float) {
            // The timer takes itself off before asking, so one failure leads to one new request
            // and a further failure can use the same key.
            eng::Director::getInstance()->getScheduler()->unschedule(this, key);
            requestList(id);
        },
        false);
}

void AppManager::listFailed(const std::string& tag) {
    // The tag must go first, or requestList() would take the retry for a request still on its way.
    listsInFlight_.erase(std::remove(listsInFlight_.begin(), listsInFlight_.end(), tag), listsInFlight_.end());
    if (AppList* list = listForTag(tag)) scheduleRetry(static_cast<ListId>(list - lists_.data()));
}

void AppManager::onResponseCallback(const eng::HttpResponse& response) {
    AppList* list = listForTag(response.tag);
    if (!response.succeed) {
        listFailed(response.tag);
        eng::log("http fail: %s", response.errorText.c_str());
        return;
    }
    // A loaded list stays as it is, so indices held by panels and badges keep pointing at the same
    // apps.
    if (list && list->loaded) return;
    if (list) {
        // A garbled answer counts as a failed one: asked again after the growing delay.
        if (!takeAnswer(*list, response.bodyText())) return listFailed(response.tag);
        list->failures = 0;
        if (list == &lists_[kHuoBao]) drawHotBadges();
    }
    startIconDriver();
}

bool AppManager::takeAnswer(AppList& list, const std::string& body) {
    rapidjson::Document doc;
    std::string error;
    if (!eng::parseJson(body.data(), body.size(), doc, kMaxJsonDepth, error)) {
        eng::log("AppList : %s answer is not JSON (%s); the list stays as it was", list.tag, error.c_str());
        return false;
    }
    const rapidjson::Value* apps = eng::findNested(doc, "data", "apps");
    if (!apps || !apps->IsArray()) {
        eng::log("AppList : %s answer has no \"data\".\"apps\" list; the list stays as it was", list.tag);
        return false;
    }
    const std::vector<std::string>& installedList = DataManager::getInstance()->getAppList();
    std::unordered_set<std::string> installed(installedList.begin(), installedList.end());
    std::unordered_set<std::string> links;
    for (const APP_TYPE& kept : list.apps) links.insert(kept.app_link);
    size_t examined = 0;
    for (const rapidjson::Value& element : apps->GetArray()) {
        // No panel shows more; a longer answer would cost a slot, a log line and an icon each.
        if (list.apps.size() >= kMaxAppsPerList || examined >= kMaxExaminedPerList) {
            eng::log("AppList : %s answer holds %u apps; only the first %zu are looked at", list.tag,
                     static_cast<unsigned>(apps->Size()), examined);
            break;
        }
        ++examined;
        APP_TYPE app;
        if (!readApp(element, app)) {
            eng::log("AppList : %s answer holds an app with a value of the wrong type; left out", list.tag);
            continue;
        }
        // Its icon could never come, and its slot would spin for the rest of the run.
        if (!eng::isWebUrl(app.app_image)) {
            eng::log("AppList : icon address of %s is not http(s); the app is left out", app.app_name.c_str());
            continue;
        }
        std::string package = packageName(app.app_link);
        if (installed.count(package)) {
            eng::log("AppList : package_name = %s is installed", package.c_str());
            // An installed app is left out yet marks the list as loaded, so panels stop waiting
            // even if nothing remains to show.
            list.loaded = true;
            continue;
        }
        eng::log("AppList : package_name = %s is not installed", package.c_str());
        if (!links.insert(app.app_link).second) continue;
        list.loaded = true;
        list.apps.push_back(std::move(app));
    }
    return true;
}

void AppManager::drawHotBadges() {
    int n = static_cast<int>(lists_[kHuoBao].apps.size());
    if (n == 0) return;
    // The first draw lies in 0 to 3, the other five anywhere in the list.
    badges_[0] = std::rand() % 4;
    for (size_t i = 1; i < badges_.size(); ++i) badges_[i] = std::rand() % n;
    if (n < kMinHotForSpreading) return;
    // getNotGoodIndex() sorts anew on each call, so bad fits the array just as it stands now. One
    // position is redrawn per round until neighbouring badges are at least 2 apart.
    for (int bad = getNotGoodIndex(); bad != kNoBadIndex; bad = getNotGoodIndex()) {
        badges_[bad] = std::rand() % n;
        eng::log("AppList : while (true)");
    }
}

// Sorts badges_ in place and returns the position to redraw. {2, 5, 5, 9, 12, 14} gives 1, the
// first of the equal pair; {2, 5, 6, 9, 12, 14} gives 2, the upper of the two neighbours.
int AppManager::getNotGoodIndex() {
    std::sort(badges_.begin(), badges_.end());
    for (size_t i = 1; i < badges_.size(); ++i) {
        int gap = badges_[i] - badges_[i - 1];
        if (gap == 1) return static_cast<int>(i);
        if (gap == 0) return static_cast<int>(i - 1);
    }
    return kNoBadIndex;
}

bool AppManager::ishadValueFromVector(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool AppManager::ishadValueFromVector(const std::vector<APP_TYPE>& list, const APP_TYPE& value) {
    return std::any_of(list.begin(), list.end(), [&](const APP_TYPE& a) { return a.app_link == value.app_link; });
}

void AppManager::startIconDriver() {
    for (const AppList& list : lists_)
        if (!list.loaded) return;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The name check keeps a second driver out of the scene. The driver is a child of this scene,
    // so it does not carry over to another one.
    if (!scene || scene->getChildByName(kIconDriverNode)) return;
    eng::RefPtr<eng::Node> driver = eng::Node::create();
    driver->setName(kIconDriverNode);
    scene->addChild(driver.get());
    driver->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(0.02), eng::CallFunc::create([this] { iconDriverStep(); }))
            .get()));
}

// Exit list first, each list from its end: one icon after another.
void AppManager::iconDriverStep() {
    for (ListId id : {kTuiChu, kXin, kHuoBao}) {
        const std::vector<APP_TYPE>& apps = lists_[id].apps;
        for (int i = static_cast<int>(apps.size()) - 1; i >= 0; --i) {
            // The step ends at the first entry without an icon, even when requestIcon() does
            // nothing because that icon is on its way or in its pause; the entries after it wait.
            if (apps[i].icon) continue;
            requestIcon(id, i);
            return;
        }
    }
}

// The numbers do not follow ListId: no number is the new list, 2 the exit list and 3 the hot one.
void AppManager::addPngHttp(int index) { requestIcon(kXin, index); }
void AppManager::addPngHttp2(int index) { requestIcon(kTuiChu, index); }
void AppManager::addPngHttp3(int index) { requestIcon(kHuoBao, index); }

void AppManager::requestIcon(ListId id, int index) {
    const std::vector<APP_TYPE>& apps = lists_[id].apps;
    if (index < 0 || index >= static_cast<int>(apps.size()) || apps[index].icon) return;
    // Built from the name, so entries of one list with the same name share one request and one
    // icon.
    std::string tag = lists_[id].iconPrefix + apps[index].app_name;
    if (ishadValueFromVector(iconsInFlight_, tag)) return;
    // A server that lost its icons would otherwise be asked every frame for ever.
    auto retry = iconRetries_.find(tag);
    if (retry != iconRetries_.end() && now() < retry->second.notBefore) return;
    if (!eng::isWebUrl(apps[index].app_image)) {
        eng::log("AppList : icon address of %s is not http(s); no icon", apps[index].app_name.c_str());
        iconFailed(tag);
        return;
    }
    // Marked before sending, so an answer that arrives inside send() can already take the mark
    // off.
    iconsInFlight_.push_back(tag);
    send(apps[index].app_image, tag, &AppManager::onResponseCallbackApp);
}

// Whatever went wrong, the icon is asked for again after the growing pause.
void AppManager::iconFailed(const std::string& tag) {
    iconsInFlight_.erase(std::remove(iconsInFlight_.begin(), iconsInFlight_.end(), tag), iconsInFlight_.end());
    // A first failure creates the entry with a count of 0, which then becomes 1. With a pause of
    // 0.5 s at time 10, requestIcon() declines until 10.5.
    IconRetry& retry = iconRetries_[tag];
    ++retry.failures;
    retry.notBefore = now() + backoffSeconds(retry.failures);
}

void AppManager::onResponseCallbackApp(const eng::HttpResponse& response) {
    if (!response.succeed) {
        iconFailed(response.tag);
        eng::log("http fail: %s", response.errorText.c_str());
        return;
    }
    // The tag stays in iconsInFlight_ while the picture is decoded, so it is not downloaded a
    // second time meanwhile. A refused decode is treated like a failed request.
    if (!decodes_.add(response.tag, response.body, kIconSide)) {
        eng::log("AppList : too many icons to decode at once; %s is asked for again later", response.tag.c_str());
        iconFailed(response.tag);
        return;
    }
    takeDecodedIcons();
}

void AppManager::takeDecodedIcons() {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    for (IconDecodes::Decoded& decoded : decodes_.take()) iconDecoded(decoded);
    // The repeated check runs just while decodes are pending; the isScheduled() test keeps several
    // answers from registering it twice.
    if (decodes_.idle())
        scheduler->unschedule(this, kIconDecodesKey);
    else if (!scheduler->isScheduled(this, kIconDecodesKey))
        scheduler->schedule(this, kIconDecodesKey, 0, [this](float) { takeDecodedIcons(); }, false);
}

void AppManager::iconDecoded(IconDecodes::Decoded& decoded) {
    if (decoded.picture.empty()) {
        eng::log("AppList : icon %s is not a picture; asked for again later", decoded.tag.c_str());
        iconFailed(decoded.tag);
        return;
    }
    iconRetries_.erase(decoded.tag);
    // This affects the message alone: the size limit was already handed to the decoder with the
    // picture data.
    if (decoded.width > kIconSide || decoded.height > kIconSide)
        eng::log("AppList : icon %s of %d x %d px is shrunk to fit %d px", decoded.tag.c_str(), decoded.width,
                 decoded.height, kIconSide);
    eng::RefPtr<eng::Texture> icon(
        eng::Director::getInstance()->getTextureCache()->addImage(decoded.picture, iconCacheKey(decoded.tag)));
    // Entries are found by rebuilding their tag. Setting app.icon is what ends the wait in
    // AddMoreView::addIcon() and lets the driver move on.
    for (AppList& list : lists_)
        for (APP_TYPE& app : list.apps)
            if (!app.icon && list.iconPrefix + app.app_name == decoded.tag) app.icon = icon;
}

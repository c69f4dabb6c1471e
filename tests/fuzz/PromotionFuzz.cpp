// Promotion server answers: whatever body comes for a list or an icon, the
// service keeps sane lists (no duplicate links, badges in range) and never crashes.

#include <cstdlib>

#include "FuzzStage.h"
#include "promotion/AppManager.h"
#include "state/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzScene();
    AppManager* apps = AppManager::getInstance();
    apps->resetRun();
    apps->setServer("http://promo.test");
    apps->setSender([](const eng::HttpRequest&) {});
    apps->setIconDecoder([](std::function<void()> decode) { decode(); });  // no frame would take it
    DataManager::getInstance()->setAppList({"com.trinketta.sample.garden"});
    eng::HttpResponse r;
    r.succeed = true;
    r.body.assign(data, data + size);
    for (const char* tag : {"http_huobao_app", "http_xin_app", "http_tuichu_app"}) {
        r.tag = tag;
        apps->onResponseCallback(r);
    }
    const auto& hot = apps->getHuoBaoApps();
    if (hot.size() > 100) std::abort();  // a list keeps no more than a panel can show
    for (size_t i = 0; i < hot.size(); ++i)
        for (size_t j = i + 1; j < hot.size(); ++j)
            if (hot[i].app_link == hot[j].app_link) std::abort();
    if (hot.size() >= 15)
        for (int b : apps->getHotBadgeIndices())
            if (b < 0 || b >= static_cast<int>(hot.size())) std::abort();
    for (int i = 0; i < static_cast<int>(hot.size()); ++i) apps->addPngHttp3(i);
    r.tag = hot.empty() ? "huobao_" : "huobao_" + hot[0].app_name;
    apps->onResponseCallbackApp(r);
    return 0;
}

#include "app/PrintScreenManager.h"

#include "app/Layers.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "host/SDKManager.h"
#include "state/Album.h"

using namespace eng;

namespace {
// Lets the file settle before the host picks it up.
constexpr double kHostDelaySeconds = 0.3;
}  // namespace

PrintScreenManager* PrintScreenManager::getInstance() {
    static PrintScreenManager* instance = new PrintScreenManager();
    return instance;
}

RenderTexture* PrintScreenManager::printScreen() {
    // New content is about to be drawn, so an earlier file no longer matches the picture.
    saved = false;
    Size win = Director::getInstance()->getWinSize();
    int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
    // Made once; made again only if the window is no longer the picture's size.
    if (!picture || picture->getTexture()->width() != w || picture->getTexture()->height() != h) {
        // The old picture may still hang in a card; dropping this reference alone would leave it
        // on show there.
        if (picture) picture->removeFromParent();
        picture = RenderTexture::create(w, h);
        if (!picture) return nullptr;
    }
    picture->beginWithClear(Color4B(0, 0, 0, 0));
    picture->visitNode(MainLayer::getInstance());
    picture->end();
    return picture.get();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (!saved) {
        std::optional<std::string> path = SDKManager::getInstance()->getSDPictures();
        // No such host method: nothing to write, but the host may still act.
        if (path) {
            if (path->empty()) return;  // the host cancelled
            if (!picture) {
                log("screenshot: no snapshot taken; nothing to write to %s", path->c_str());
                return;
            }
            if (!picture->saveToFile(*path)) {
                // Logged by the save. The host is still asked, as after a saved one: it finds
                // no file and tells the player it could not be saved. The next press writes again.
                askHostSoon();
                return;
            }
            // The photo of the piece on its way goes into the album with it.
            if (action == PRINTSCREEN_SAVE) Album::getInstance()->notePhoto();
        }
    }
    saved = true;
    askHostSoon();
}

void PrintScreenManager::askHostSoon() {
    Scene* root = Director::getInstance()->getRunningScene();
    if (!root) {
        savePrintScreening();
        return;
    }
    root->runAction(
        Sequence::create(DelayTime::create(kHostDelaySeconds), CallFunc::create([this] { savePrintScreening(); })));
}

void PrintScreenManager::savePrintScreen() {
    action = PRINTSCREEN_SAVE;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    action = PRINTSCREEN_EMAIL;
    beginSavePrintScreen();
}

void PrintScreenManager::savePrintScreening() {
    if (action == PRINTSCREEN_SAVE) SDKManager::getInstance()->savePrintScreen();
    if (action == PRINTSCREEN_EMAIL) SDKManager::getInstance()->sendEmailPrintScreen();
}

void PrintScreenManager::reset() {
    // Detached first for the same reason as in printScreen: a parent would otherwise keep the old
    // picture alive.
    if (picture) picture->removeFromParent();
    picture.reset();
    saved = false;
    action = PRINTSCREEN_NONE;
}

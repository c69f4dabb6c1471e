/*
 * Builds a label on a coloured box sized to its text, adds it to the running scene under a fixed
 * name, and lets an action sequence fade and remove it, so callers keep no handle.
 */
#include "desktop/HostNotice.h"

#include <algorithm>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

using namespace eng;

namespace {
constexpr const char* kName = "host_notice";
// Above every layer and popup of the game.
constexpr int kAboveTheGame = 100000;
constexpr Color4B kBackdrop{58, 31, 74, 225};
constexpr Color4B kInk{255, 255, 255, 255};
}  // namespace

void showHostNotice(const std::string& text) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || text.empty()) return;
    // The fixed name is how an earlier notice is found, so a new one replaces it and the two do
    // not overlap.
    if (Node* old = scene->getChildByName(kName)) old->removeFromParentAndCleanup(true);

    Size win = Director::getInstance()->getWinSize();
    // A window 720 high gives about 23; one 400 high would give 12.8 and is raised to 16.
    float fontSize = std::max(16.0f, win.height * 0.032f);
    float padding = fontSize * 0.8f;
    RefPtr<Label> label = Label::create(text, fontSize, Size(win.width * 0.8f, 0));
    label->setTextColor(kInk);
    Size textSize = label->getRenderedSize();
    // In a window 1000 wide the text part of the box is at most 800, with padding added on both
    // sides.
    Size box(std::min(win.width * 0.8f, textSize.width) + 2 * padding, textSize.height + 2 * padding);
    RefPtr<LayerColor> notice = LayerColor::create(kBackdrop, box);
    notice->setName(kName);
    // Top centre: the screenshot card keeps its buttons at the bottom, free to tap.
    notice->setPosition(Vec2((win.width - box.width) / 2, win.height * 0.9f - box.height));
    label->setPosition(Vec2(box.width / 2, box.height / 2));
    notice->addChild(label.get());
    notice->runAction(Sequence::create(DelayTime::create(kHostNoticeSeconds), FadeOut::create(0.5),
                                       RemoveSelf::create()));
    scene->addChild(notice.get(), kAboveTheGame);
}

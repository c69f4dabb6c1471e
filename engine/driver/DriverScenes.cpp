// The driver's `show-scene`: a scene file alone on screen, for galleries and layout checks.

#include <algorithm>

#include "engine/driver/Driver.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/studio/SceneReader.h"

namespace eng {

void registerDriverSceneCommands(Driver& driver) {
    driver.addCommand("show-scene", 1, 2, "FILE.csb [BACKDROP-HEX]", [](const Driver::Args& a, std::string& error) {
        // The RefPtr keeps the layout alive until the scene takes it as a child.
        RefPtr<Node> layout = SceneReader::loadNode(a[0]);
        if (!layout) {
            error = "cannot load the scene file '" + a[0] + "' (see the log)";
            return false;
        }
        Director* d = Director::getInstance();
        Size win = d->getWinSize();
        // Fitted like a main layout: the design size inside the window, centred.
        Size design(1024, 680);
        // The smaller ratio keeps the whole design in view: a window of 2048 by 680 gives min(2,
        // 1) = 1, with room left over at the sides.
        float s = std::min(win.width / design.width, win.height / design.height);
        layout->setScale(s);
        layout->setAnchorPoint({0.5f, 0.5f});
        layout->setPosition(win.width / 2, win.height / 2);
        // The timeline is optional; a file without one is shown standing still.
        if (RefPtr<Action> timeline = SceneReader::loadTimeline(a[0], true)) layout->runAction(timeline.get());

        auto scene = Scene::create();
        unsigned rgb = 0x6e5a78;
        if (a.size() > 1) rgb = static_cast<unsigned>(std::stoul(a[1], nullptr, 16));
        // The casts keep the low 8 bits after each shift: 0x6e5a78 gives red 0x6e, green 0x5a and
        // blue 0x78, with alpha fixed at 255.
        auto backdrop = LayerColor::create(
            {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255}, win);
        // The backdrop goes in before the layout so that it lies behind it.
        scene->addChild(backdrop.get());
        scene->addChild(layout.get());
        d->replaceScene(scene.get());
        return true;
    });
}

}  // namespace eng

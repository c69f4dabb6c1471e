#pragma once
// Packaging and delivery on small fixture layouts (tests/data/story/packaging,
// over the story fixtures): a 1024 x 680 window, so design units are pixels.
// The box group stops with its centre at x = 300, 625, 940; the machines'
// options are 40 x 40 squares at y = 600; delivery uses customer 5, whose
// empty hands are a picture inside "buna".

#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "state/DataManager.h"
#include "story/DaBaoView.h"
#include "story/JiaoHuoView.h"
#include "story/StoryFixture.h"

class PackagingTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(std::string(TRINKETTA_TEST_DATA) + "/story/packaging");
        for (const char* sound :
             {"ygt_dabao/chuansong.mp3", "ygt_dabao/xiajiang.mp3", "ygt_dabao/yinshua.mp3", "ygt_dabao/shangsheng.mp3",
              "ygt_zhaoxiang/kaixin1.mp3", "ygt_zhaoxiang/kaixin2.mp3", "ygt_zhaoxiang/kaixin3.mp3",
              "ygt_zhaoxiang/kaixin4.mp3", "wancheng.mp3", "drop_music.mp3", "guankajieshu.mp3", "chuxian.mp3"})
            addSound(sound);
    }

    DataManager* data() const { return DataManager::getInstance(); }
    DaBaoView* packaging() const { return dynamic_cast<DaBaoView*>(view()); }
    JiaoHuoView* delivery() const { return dynamic_cast<JiaoHuoView*>(view()); }
    eng::Node* option(const std::string& machine, int tag) {
        eng::Node* tool = find(machine + "/tool");
        return tool ? tool->getChildByTag(tag) : nullptr;
    }
    std::string picture(const std::string& path) {
        auto* sprite = dynamic_cast<eng::Sprite*>(find(path));
        return sprite ? sprite->getFile() : "<not a sprite>";
    }

    // Runs packaging until it waits in `step` (2, 5, 8) or has reached it.
    bool packUntil(int step) {
        return waitUntil([this, step] { return packaging() && packaging()->getStep() >= step; }, 30);
    }
    // From entry to the end, tapping the options with these tags.
    void packWith(int box, int pattern, int bow) {
        const std::pair<const char*, int> picks[] = {{"jiqi1", box}, {"jiqi2", pattern}, {"jiqi3", bow}};
        int waitsIn = DABAO_PICK_BOX;
        for (const auto& [machine, tag] : picks) {
            ASSERT_TRUE(packUntil(waitsIn));
            tapNode(option(machine, tag));
            waitsIn += 3;
        }
        ASSERT_TRUE(packUntil(DABAO_DONE));
    }

    // A window-sized saved picture with a red piece of `size` centred at `centre`,
    // described as the workshops describe it: the size on the picture's sprite
    // or on the picture itself.
    eng::RenderTexture* saveRedPiece(eng::Vec2 centre, eng::Size size, bool sizeOnSprite = true) {
        eng::Size win = eng::Director::getInstance()->getWinSize();
        eng::RefPtr<eng::RenderTexture> picture =
            eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
        eng::RefPtr<eng::Sprite> piece = eng::Sprite::create("pictures/white.png");
        piece->setColor(eng::Color3B(255, 0, 0));
        piece->setScale(size.width / 8, size.height / 8);
        piece->setPosition(centre);
        picture->beginWithClear(eng::Color4B(0, 0, 0, 0));
        picture->visitNode(piece.get());
        picture->end();
        picture->getSprite()->setAnchorPoint(eng::Vec2(centre.x / win.width, centre.y / win.height));
        if (sizeOnSprite)
            picture->getSprite()->setContentSize(size);
        else
            picture->setContentSize(size);
        data()->setSaveFace(picture.get());
        return picture.get();
    }

    // Touch phases of one finger, a frame after each.
    void press(eng::Vec2 p) {
        eng::Director::getInstance()->getEventDispatcher()->touchBegan(0, p);
        frames(1);
    }
    void moveTo(eng::Vec2 p) {
        eng::Director::getInstance()->getEventDispatcher()->touchMoved(0, p);
        frames(1);
    }
    void release(eng::Vec2 p) { eng::Director::getInstance()->getEventDispatcher()->touchEnded(0, p); }
};

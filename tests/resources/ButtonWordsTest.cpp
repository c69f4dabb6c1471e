// The words on the buttons of the consent dialog, the exit dialog and the
// recommendation board, in every language at their longest: they stay
// on their button, clear of the button's sign, and read against the button's
// picture with a contrast of at least 4.5:1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "privacy/YinSiView.h"
#include "promotion/CaiNiXiHuanView.h"
#include "promotion/PromotionFixture.h"
#include "promotion/TuiChuView.h"
#include "state/LanguageManager.h"

using namespace eng;

namespace {

// Where each button's sign ends and its pill ends, in the picture's pixels from
// the left (the picture sources draw them: resources/pictures/exit_dialog.py,
// promotion_panels.py, privacy.py; outline included).
struct Button {
    const char* picture;
    float signRight, pillRight;
};
// clang-format off
constexpr Button kButtons[] = {
    {"apps/tuichu_exit.png", 70, 244},
    {"apps/tuichu_more.png", 70, 244},
    {"apps/zhanshi_more.png", 73, 294},
    {"yinsizhengce_res/agree.png", 66, 234},
    {"yinsizhengce_res/disagree.png", 66, 234},
};
// clang-format on
constexpr float kGap = 4;

double luminance(Color4B c) {
    auto channel = [](uint8_t v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The labels of `root` whose parent is a picture.
void labelsOnPictures(Node* root, std::vector<Label*>& out) {
    for (const auto& child : root->getChildren()) {
        auto* label = dynamic_cast<Label*>(child.get());
        if (label && dynamic_cast<Sprite*>(root) && !label->getString().empty()) out.push_back(label);
        labelsOnPictures(child.get(), out);
    }
}

class ButtonWords : public PromotionTest {
protected:
    // The median luminance of the picture's opaque pixels under the label's words.
    static double backgroundUnder(const Image& picture, const Rect& words) {
        std::vector<double> seen;
        for (int y = static_cast<int>(words.minY()); y < static_cast<int>(words.maxY()); ++y)
            for (int x = static_cast<int>(words.minX()); x < static_cast<int>(words.maxX()); ++x) {
                Color4B p = picture.pixelAt(x, y);
                if (p.a > 200) seen.push_back(luminance(p));
            }
        if (seen.empty()) return -1;
        std::nth_element(seen.begin(), seen.begin() + static_cast<long>(seen.size() / 2), seen.end());
        return seen[seen.size() / 2];
    }

    void check(Node* view, const std::string& where) {
        std::vector<Label*> labels;
        labelsOnPictures(view, labels);
        for (Label* label : labels) {
            auto* button = static_cast<Sprite*>(label->getParent());
            SCOPED_TRACE(where + " " + button->getName() + "/" + label->getName() + ": " + label->getString());
            Size said = label->getRenderedSize();
            Vec2 centre = label->getBoundingBox().center();
            Rect words(centre.x - said.width / 2, centre.y - said.height / 2, said.width, said.height);
            for (const Button& b : kButtons) {
                if (button->getFile() != b.picture) continue;
                EXPECT_GE(words.minX(), b.signRight + kGap) << "the words run into the sign";
                EXPECT_LE(words.maxX(), b.pillRight - kGap) << "the words run off the button";
                EXPECT_LE(words.maxY(), button->getContentSize().height) << "the words stand above the button";
            }
            // Words on a clear picture (a link's underline) read against the board under it.
            Sprite* ground = button;
            Rect on = words;
            double under = -1;
            while (ground && under < 0) {
                Image picture = Image::loadFile(std::string(TRINKETTA_RESOURCES) + "/" + ground->getFile());
                ASSERT_FALSE(picture.empty()) << ground->getFile();
                under = backgroundUnder(picture, on);
                auto* below = dynamic_cast<Sprite*>(ground->getParent());
                if (below) {
                    Vec2 lo = below->convertToNodeSpace(ground->convertToWorldSpace(Vec2(on.minX(), on.minY())));
                    Vec2 hi = below->convertToNodeSpace(ground->convertToWorldSpace(Vec2(on.maxX(), on.maxY())));
                    on = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
                }
                if (under < 0) ground = below;
            }
            if (under < 0) continue;  // words on no picture at all
            EXPECT_GE(contrast(luminance(label->getTextColor()), under), 4.5) << "on " << ground->getFile();
        }
    }
};

}  // namespace

TEST_F(ButtonWords, StayOnTheirButtonsClearOfTheSignAndReadInEveryLanguage) {
    launch();
    Scene* root = Director::getInstance()->getRunningScene();
    for (int language = 1; language <= languageCount(); ++language) {
        SCOPED_TRACE(languageInfo(language)->fileWord);
        LanguageManager::getInstance()->setCurrentLanguage(language);
        RefPtr<Node> consent = BaseView::createView<YinSiView>();
        RefPtr<Node> exit = TuiChuView::create();
        RefPtr<Node> board = CaiNiXiHuanView::make();
        for (Node* view : {consent.get(), exit.get(), board.get()}) root->addChild(view);
        wait(1);
        check(consent.get(), "consent");
        check(exit.get(), "exit dialog");
        check(board.get(), "recommendation board");
        for (Node* view : {consent.get(), exit.get(), board.get()}) view->removeFromParent();
    }
}

/*
 * Builds a complete consent dialog from plain nodes, coloured rectangles and labels, without
 * reading a layout file. The root has the design size and carries the board, which in turn holds
 * the texts, the link and the two buttons. YinSiView finds these parts by name for its
 * translations and its touch tests, so the names and the nesting must stay as they are.
 */
#include "privacy/PlainConsentLayout.h"

#include "app/ScreenManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

using namespace eng;

namespace {

constexpr Size kDesign{1024, 680};
constexpr Size kBoard{620, 380};
constexpr Size kButton{240, 80};

RefPtr<Node> placed(RefPtr<Node> node, const char* name, Vec2 at) {
    node->setName(name);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(at);
    return node;
}

// English until the dialog puts in the language table's words (same names as the layout's labels).
RefPtr<Node> words(const char* english, float size, float width, Color4B colour, Vec2 at) {
    auto label = Label::create(english, size, Size(width, 0));
    label->setTextColor(colour);
    // The label is named "text" so that paths such as "agree/text" reach it inside a button or the
    // link.
    return placed(label, "text", at);
}

RefPtr<Node> button(const char* name, const char* english, Color4B fill, Vec2 at) {
    RefPtr<Node> b = placed(LayerColor::create(fill, kButton), name, at);
    b->addChild(
        words(english, 30, kButton.width - 16, Color4B(255, 255, 255, 255), Vec2(kButton.width / 2, kButton.height / 2))
            .get());
    return b;
}

}  // namespace

RefPtr<Node> buildPlainConsentLayout() {
    auto root = Node::create();
    root->setContentSize(kDesign);
    auto board = placed(LayerColor::create(Color4B(255, 248, 240, 255), kBoard), "di", Vec2(512, 340));
    root->addChild(board.get());

    const Color4B ink(90, 60, 70, 255);
    auto title = words("Welcome to Trinketta!", 34, 560, ink, Vec2(310, 342));
    // Renamed because the body text on the same board keeps the name "text", and a lookup by name
    // has to tell them apart.
    title->setName("title");
    board->addChild(title.get());
    board->addChild(
        words("Before we open the shop, please read how we look after your data. Tap Agree to start playing.", 24, 560,
              ink, Vec2(310, 255))
            .get());
    auto link = placed(Node::create(), "yinsi_lianjie", Vec2(310, 170));
    // A bare node has no picture to give it a size, so the area of the link is set by hand; 220,
    // 22 is its centre.
    link->setContentSize(Size(440, 44));
    link->addChild(words("Privacy Policy", 26, 440, Color4B(40, 90, 200, 255), Vec2(220, 22)).get());
    board->addChild(link.get());
    // With a width of 240, centres at 170 and 450 leave 40 between the buttons and 50 to either
    // edge of the board.
    board->addChild(button("disagree", "Disagree", Color4B(170, 160, 165, 255), {170, 70}).get());
    board->addChild(button("agree", "Agree", Color4B(60, 170, 110, 255), {450, 70}).get());

    // Fitted as the layout is: centred, scaled to fit the window.
    Size win = Director::getInstance()->getWinSize();
    root->setScale(ScreenManager::getInstance()->getScreenSmallScale(kDesign.width, kDesign.height));
    root->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->setPosition(Vec2(win.width / 2, win.height / 2));
    return root;
}

/*
 * Shows the policy as a full-window page whose text may arrive later. onRun stacks the page, the
 * close layer and, without a text, a spinner; addNeiRong then shows the text or schedules itself
 * to look again. showText hangs the text in a scroll view, with layOutPieces setting one label per
 * piece and update dropping the pictures of those far from view. The window takes the touches
 * itself and passes them on to the scroll view unless they began on the close target.
 */
#include "privacy/YinSiZhengCeKuangView.h"

#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "host/SDKManager.h"
#include "privacy/PolicyPieces.h"
#include "privacy/YinSiZhengCeManager.h"
#include "state/LanguageManager.h"

using namespace eng;

namespace {

const char* const kBackground = "yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb";
const char* const kContent = "yinsizhengcekuang/yinsizhengcekuang_heng.csb";
const char* const kCloseLayer = "yinsizhengcekuang/yinsizhengcekuang_heng_close.csb";
const char* const kSpinner = "yinsizhengcekuang/video_loading.png";
const char* const kFiller = "hei.png";

constexpr float kTextWidth = 1000;
constexpr float kTextBottomRoom = 50;
// A piece of this many bytes wraps to far fewer pixels than a label's largest picture.
constexpr size_t kPieceBytes = 4096;
constexpr double kSpinSeconds = 8;
constexpr Color4B kInk{90, 52, 112, 255};
constexpr float kOfflineFontSize = 30, kOfflineWidth = 700;  // design units

// Drawing order: the page, the text, the close bar above the text, the cut-out filler, the spinner.
enum Layer { LAYER_PAGE, LAYER_TEXT, LAYER_CLOSE, LAYER_FILLER, LAYER_SPINNER };

// Without its layout the text still shows: a plain label where the layout puts it.
RefPtr<Node> plainContent() {
    log("policy window: %s is missing; showing the text on a plain label", kContent);
    RefPtr<Node> root = Node::create();
    root->setContentSize(Size(kDesignWidth, kDesignHeight));
    RefPtr<Label> info = Label::create("", 24, Size(kTextWidth, 0), TextHAlign::Left, TextVAlign::Top);
    info->setName("info");
    // Anchored at its top middle, so the text hangs down from 24 units below the design's top
    // edge.
    info->setAnchorPoint(Vec2(0.5f, 1));
    info->setPosition(Vec2(kDesignWidth / 2, kDesignHeight - 24));
    info->setTextColor(kInk);
    root->addChild(info.get());
    ReaderManager::fitNode(root.get(), ALIGN_CENTER_TOP, SCALE_FIT, kDesignWidth, kDesignHeight);
    return root;
}

}  // namespace

RefPtr<Node> YinSiZhengCeKuangView::create() { return RefPtr<Node>(BaseView::createView<YinSiZhengCeKuangView>()); }

void YinSiZhengCeKuangView::onRun() {
    ReaderManager* reader = ReaderManager::getInstance();
    // A missing background only leaves the page picture out; the rest of the window is still
    // built.
    if (RefPtr<Node> bg = reader->getNodeFromStudio(kBackground, {ALIGN_CENTER, SCALE_COVER})) {
        setUIBgNode(bg.get());
        addChild(bg.get(), LAYER_PAGE);
    }
    RefPtr<Node> close = reader->getNodeFromStudio(kCloseLayer, {ALIGN_CENTER_TOP, SCALE_FIT_WIDTH});
    if (!close) {
        // Without the bar the window must still close: a whole-screen close layer of nothing.
        log("policy window: %s is missing; any tap closes the window", kCloseLayer);
        close = Node::create();
    }
    // Set before addBuJu and addNeiRong run, since both lead to code that uses it without a check.
    // The pointer does not own the node; the window holds it as a child.
    closeLayer_ = close.get();
    addChild(close.get(), LAYER_CLOSE);

    if (YinSiZhengCeManager::getInstance()->getYinSiNeiRong().empty()) {
        RefPtr<Sprite> spinner = Sprite::create(kSpinner);
        Size win = Director::getInstance()->getWinSize();
        spinner->setScale(ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight));
        spinner->setPosition(convertToNodeSpace(Vec2(win.width / 2, win.height / 2)));
        spinner->setName("video_loading");
        spinner->runAction(RepeatForever::create(RotateBy::create(kSpinSeconds, 360)));
        addChild(spinner.get(), LAYER_SPINNER);
    }
    addBuJu();
    addNeiRong();
}

// Adds the inset to the layer's present position, so a second call would shift it twice. Without a
// cut-out the inset is 0: the layer stays put and the filler has no width.
void YinSiZhengCeKuangView::addBuJu() {
    Size win = Director::getInstance()->getWinSize();
    int inset = static_cast<int>(Director::getInstance()->getSafeAreaRect().origin.x);
    closeLayer_->setPositionX(closeLayer_->getPositionX() + static_cast<float>(inset));
    RefPtr<Sprite> filler = Sprite::create(kFiller);
    Size size = filler->getContentSize();
    filler->setName("hei");
    filler->setAnchorPoint(Vec2(0, 0.5f));
    filler->setPosition(Vec2(0, win.height / 2));
    // An inset of 80 over a picture 8 wide gives a scale of 10. A picture without size gets 0
    // instead of a division by zero.
    filler->setScaleX(size.width > 0 ? static_cast<float>(inset) / size.width : 0);
    filler->setScaleY(size.height > 0 ? win.height / size.height : 0);
    addChild(filler.get(), LAYER_FILLER);
}

void YinSiZhengCeKuangView::addNeiRong() {
    YinSiZhengCeManager* policy = YinSiZhengCeManager::getInstance();
    std::string text = policy->getYinSiNeiRong();
    if (!text.empty()) {
        showText(text);
        return;
    }
    // Cheap to call on each look: it sends nothing while a request is on its way or the pause
    // after a failure still runs.
    policy->askWhenDue();
    if (policy->isOutOfReach()) sayOffline();
    // Each look schedules the next one, and the chain ends when the text is shown. It runs as an
    // action of this window, so the callback's pointer to it is not used once the window is gone.
    auto retry = Sequence::create(DelayTime::create(kRetrySeconds), CallFunc::create([this] { addNeiRong(); }));
    retry->setTag(kRetryTag);
    runAction(retry);
}

void YinSiZhengCeKuangView::sayOffline() {
    // Repeated looks while offline come here again; the line is added once and stays until
    // showText removes it.
    if (getChildByName("no_connection")) return;
    removeChildByName("video_loading");
    Size win = Director::getInstance()->getWinSize();
    float scale = ScreenManager::getInstance()->getScreenSmallScale(kDesignWidth, kDesignHeight);
    RefPtr<Label> said = Label::create(LanguageManager::getInstance()->getInfo("no_connection"), kOfflineFontSize,
                                       Size(kOfflineWidth, 0));
    said->setName("no_connection");
    said->setTextColor(kInk);
    said->setScale(scale);
    said->setPosition(convertToNodeSpace(Vec2(win.width / 2, win.height / 2)));
    addChild(said.get(), LAYER_SPINNER);
}

void YinSiZhengCeKuangView::showText(const std::string& text) {
    // At most one of the two is up, since sayOffline takes the spinner down before it adds its
    // line.
    removeChildByName("video_loading");
    removeChildByName("no_connection");
    RefPtr<Node> content =
        ReaderManager::getInstance()->getNodeFromStudio(kContent, {ALIGN_CENTER_TOP, SCALE_FIT});
    auto* info = content ? dynamic_cast<Label*>(content->getChildByName("info")) : nullptr;
    // A layout without a Label called "info" is replaced as a whole. plainContent makes one, so
    // info is set from here on.
    if (!info) {
        content = plainContent();
        info = dynamic_cast<Label*>(content->getChildByName("info"));
    }
    setUINode(content.get());
    float textHeight = layOutPieces(info, text);

    Size win = Director::getInstance()->getWinSize();
    // The bar's height as displayed is taken off the scroll view, so the text does not run under
    // it: 100 high at scale 1.5 leaves the window height less 150. Without a bar the view fills
    // the window.
    Node* bar = closeLayer_->getChildByName("tiao");
    int barHeight = bar ? static_cast<int>(bar->getContentSize().height * closeLayer_->getScaleY()) : 0;
    RefPtr<ScrollView> scroll = ScrollView::create(Size(win.width, win.height - static_cast<float>(barHeight)));
    scroll->setDirection(ScrollDirection::Vertical);
    scroll->setName("scroll_view");
    scroll->setAnchorPoint(Vec2(0, 0));
    scroll->setPosition(convertToNodeSpace(Vec2(0, 0)));
    scroll->setSwallowTouches(false);
    addChild(scroll.get(), LAYER_TEXT);
    scroll->getContainer()->addChild(content.get());
    scroll->setBounceable(false);

    // The text is measured in the content's own units and scaled to the window's; a quarter of the
    // window's height is added as room at the end. A text of 2950 at scale 0.5 in a window 800
    // high gives 3000 * 0.5 + 200 = 1700.
    float contentHeight = (textHeight + kTextBottomRoom) * content->getScaleX() + win.height * 0.25f;
    scroll->setContentSize(Size(win.width, contentHeight));
    // The content was placed for a space as high as the window; in the taller container it moves
    // up by the difference, here 1700 - 800 = 900, to hang from the top again.
    content->setPositionY(content->getPositionY() + contentHeight - win.height);
    scroll->setContentOffset(scroll->minContainerOffset(), false);
}

// One label per piece, hanging one under the other from where "info" hangs.
float YinSiZhengCeKuangView::layOutPieces(Label* info, const std::string& text) {
    std::vector<std::string> pieces = cutIntoPieces(text, kPieceBytes);
    pieces_.clear();
    // The top edge of "info" wherever its anchor lies: with anchor 1 it is the position itself,
    // with anchor 0.5 and a height of 40 it is 20 higher.
    float top = info->getPositionY() + (1 - info->getAnchorPoint().y) * info->getContentSize().height;
    float height = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // A break that ends a piece is the line's own: the next label starts the next line.
        if (i + 1 < pieces.size() && !pieces[i].empty() && pieces[i].back() == '\n') pieces[i].pop_back();
        RefPtr<Label> label = i == 0 ? RefPtr<Label>(info)
                                     : Label::create("", info->getFontSize(), Size(), info->getHorizontalAlignment(),
                                                     info->getVerticalAlignment());
        if (i > 0) {
            label->setName("info_" + std::to_string(i + 1));
            label->setTextColor(info->getTextColor());
            label->setAnchorPoint(info->getAnchorPoint());
            label->setPositionX(info->getPositionX());
            info->getParent()->addChild(label.get(), info->getLocalZOrder());
        }
        // Height 0 first, to measure the wrapped text; the label is then fixed at that height,
        // which update relies on to find its top edge.
        label->setDimensions(Size(kTextWidth, 0));
        label->setString(pieces[i]);
        float h = label->getRenderedSize().height;
        label->setDimensions(Size(kTextWidth, h));
        // With top 700, anchor 1 and heights 300 and 200, the first label sits at 700 and the
        // second at 400, so they touch without a gap.
        label->setPositionY(top - height - (1 - label->getAnchorPoint().y) * h);
        height += h;
        pieces_.push_back(label.get());
    }
    // A single piece needs no update and keeps its picture.
    if (pieces_.size() > 1) scheduleUpdate();
    return height;
}

// Only the pieces near the view keep pictures, so any length costs the same memory.
void YinSiZhengCeKuangView::update(float) {
    float winHeight = Director::getInstance()->getWinSize().height;
    for (Label* label : pieces_) {
        float bottom = label->convertToWorldSpace(Vec2(0, 0)).y;
        float top = label->convertToWorldSpace(Vec2(0, label->getContentSize().height)).y;
        // Near means touching the band from one window height below the window to one above it.
        // With a height of 800, a label whose top is at -500 stays, and one whose bottom is at
        // 1700 is hidden and gives up its picture.
        bool near = top >= -winHeight && bottom <= 2 * winHeight;
        label->setVisible(near);
        if (!near) label->releaseTexture();
    }
}

// Null until showText has added the view, so the touch methods check it.
ScrollView* YinSiZhengCeKuangView::scrollView() const { return dynamic_cast<ScrollView*>(getChildByName("scroll_view")); }

bool YinSiZhengCeKuangView::onTouchBegan(Touch* touch, Event*) {
    // The click node remembers what the touch began on: set means close, null means scroll. The
    // later touch methods go by it alone.
    setClickNode(nullptr);
    Node* close = closeLayer_->getChildByName("close");
    if (!close) {
        setClickNode(closeLayer_);
    } else if (getIsClickNode(close, touch->getLocation())) {
        setClickNode(close);
    } else if (ScrollView* scroll = scrollView()) {
        scroll->onTouchBegan(touch);
    }
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(Touch* touch, Event*) {
    if (getClickNode()) return;
    if (ScrollView* scroll = scrollView()) scroll->onTouchMoved(touch);
}

void YinSiZhengCeKuangView::onTouchEnded(Touch* touch, Event*) {
    if (getClickNode()) {
        // Where the finger lifts does not matter, only where it began. Removal may destroy the
        // window, so the click node is cleared first and nothing follows but the return.
        setClickNode(nullptr);
        removeFromParent();
        return;
    }
    if (ScrollView* scroll = scrollView()) scroll->onTouchEnded(touch);
}

void YinSiZhengCeKuangView::onTouchCancelled(Touch* touch, Event*) {
    if (getClickNode()) {
        setClickNode(nullptr);
        return;
    }
    if (ScrollView* scroll = scrollView()) scroll->onTouchCancelled(touch);
}

void YinSiZhengCeKuangView::onEnter() {
    SDKManager::getInstance()->hideBanner();
    SUIView::onEnter();
}

void YinSiZhengCeKuangView::onExit() {
    int scene = ScreenManager::getInstance()->getCurrentScene();
    // The banner hidden in onEnter comes back unless the current scene is 0 or SCENE_LOGO.
    if (scene != 0 && scene != SCENE_LOGO) SDKManager::getInstance()->showBanner();
    SUIView::onExit();
}

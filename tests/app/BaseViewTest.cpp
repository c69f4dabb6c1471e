/*
 * Checks plain views and popups inside a running scene: hit-testing, the pairing of shadows, the
 * order in which popups hear touches, the opening and closing animation, and the number of
 * registered listeners. The fixture starts a scene with one plain view, and the tests hang boxes
 * or popups under it. Popups made by popup() write their label into the fixture's log_ when
 * touched, so the text shows who heard a tap and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/BaseView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

// A popup that claims every touch and notes its name.
class NotingPopup : public SUIView {
public:
    // Has to be set before the first touch, since onTouchBegan writes through it; popup() points
    // it at the fixture's log_.
    std::string* log = nullptr;
    std::string label;
    void onRun() override {
        auto ui = Node::create();
        // A scale other than 1 lets the opening test tell a return to the layout's own scale from
        // growth to plain 1.
        ui->setScale(1.5f);
        setUINode(ui.get());
        addChild(ui.get());
    }
    bool onTouchBegan(Touch*, Event*) override {
        *log += label + " ";
        return true;
    }
};

// A view whose touches another view handles.
class QuietView : public BaseView {
protected:
    bool listensToTouches() const override { return false; }
};

// The anchor is left as the node has it, so the tests take points from getWorldBoundingBox()
// instead of adding up the numbers given here.
RefPtr<Node> box(Node* parent, const char* name, Rect r) {
    auto n = Node::create();
    n->setName(name);
    n->setPosition(r.origin);
    n->setContentSize(r.size);
    parent->addChild(n.get());
    return n;
}

}  // namespace

class BaseViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root_ = Scene::create();
        // The scene runs before the view is added, so views added to it enter at once and can
        // register their listeners.
        Director::getInstance()->runWithScene(root_.get());
        view_ = BaseView::createView<BaseView>();
        root_->addChild(view_.get());
    }
    RefPtr<NotingPopup> popup(const char* label) {
        auto p = BaseView::createView<NotingPopup>();
        p->log = &log_;
        p->label = label;
        return p;
    }
    RefPtr<Scene> root_;
    RefPtr<BaseView> view_;
    std::string log_;
};

TEST_F(BaseViewTest, HitTestRefusesHiddenTransparentAndMissedNodes) {
    auto group = box(view_.get(), "group", {100, 100, 300, 300});
    auto child = box(group.get(), "child", {10, 10, 50, 50});
    Vec2 inside = child->getWorldBoundingBox().center();
    EXPECT_TRUE(view_->getIsClickNode(child.get(), inside));
    EXPECT_FALSE(view_->getIsClickNode(child.get(), {5, 5}));
    EXPECT_FALSE(view_->getIsClickNode(nullptr, inside));
    group->setOpacity(0);
    EXPECT_FALSE(view_->getIsClickNode(child.get(), inside)) << "a transparent parent";
    EXPECT_TRUE(view_->getIsClickNodeRect(child.get(), inside, 10)) << "the near-hit test ignores the parent's opacity";
    group->setOpacity(255);
    group->setVisible(false);
    EXPECT_FALSE(view_->getIsClickNode(child.get(), inside)) << "inside a hidden group";
    group->setVisible(true);
    child->setOpacity(1);
    EXPECT_TRUE(view_->getIsClickNode(child.get(), inside)) << "an empty slot at opacity 1 is still hit";
    // The near-hit square only has to touch the box: 40 design units around a point 15 px off the edge.
    Vec2 beside(child->getWorldBoundingBox().maxX() + 15, inside.y);
    EXPECT_FALSE(view_->getIsClickNode(child.get(), beside));
    EXPECT_TRUE(view_->getIsClickNodeRect(child.get(), beside, 40));
}

TEST_F(BaseViewTest, ShadowsPairWithTheirItemByTag) {
    auto item = box(view_.get(), "item", {0, 0, 10, 10});
    item->setTag(3);
    EXPECT_EQ(view_->getYingZi(item.get()), nullptr);
    // The shadow with the wrong tag is added first under the same name, so a search by name alone
    // would return it and fail the last check.
    auto wrong = box(view_.get(), "yingzi", {0, 0, 10, 10});
    wrong->setTag(2);
    auto shadow = box(view_.get(), "yingzi", {0, 0, 10, 10});
    shadow->setTag(3);
    EXPECT_EQ(view_->getYingZi(item.get()), shadow.get());
}

TEST_F(BaseViewTest, NewerPopupsHearTouchesFirstAndTheCounterOnlyRises) {
    auto first = popup("first");
    auto second = popup("second");
    view_->addChild(first.get());
    view_->addChild(second.get());
    tap({10, 10});
    EXPECT_EQ(log_, "second ") << "each claims the touch, so only the newest hears it";
    second->removeFromParent();
    EXPECT_EQ(SUIManager::getInstance()->getSUIView_index(), 2) << "closing does not lower the counter";
    auto third = popup("third");
    view_->addChild(third.get());
    // Three popups were opened and one closed: the count goes 1, 2, stays 2, then 3. Had closing
    // lowered it, the third popup would have got 2 again.
    EXPECT_EQ(SUIManager::getInstance()->getSUIView_index(), 3);
    log_.clear();
    tap({10, 10});
    EXPECT_EQ(log_, "third ");
}

TEST_F(BaseViewTest, ClearEventSilencesAPopupUntilSwitchedBack) {
    auto p = popup("p");
    view_->addChild(p.get());
    p->clearEvent(true);
    tap({10, 10});
    EXPECT_EQ(log_, "");
    p->clearEvent(false);
    tap({10, 10});
    EXPECT_EQ(log_, "p ");
}

TEST_F(BaseViewTest, OpeningAndClosingAnimateTheLayoutAndCloseRemovesThePopup) {
    auto p = popup("p");
    view_->addSUINode(p.get());
    EXPECT_FLOAT_EQ(p->getUINode()->getScaleX(), 0.0f);
    wait(0.5);
    EXPECT_FLOAT_EQ(p->getUINode()->getScaleX(), 1.5f) << "grows back to its own scale";
    WeakRef<Node> watch(p.get());
    // Drops the test's own reference, so that the scene tree alone keeps the popup alive and the
    // weak pointer goes empty once it is removed.
    p.reset();
    view_->removeSUINode(static_cast<BaseView*>(watch.get()), nullptr);
    // Tapped before any time passes, while the closing animation still has the popup in the tree.
    tap({10, 10});
    EXPECT_EQ(log_, "") << "closing switches its touches off";
    wait(0.5);
    EXPECT_FALSE(watch) << "an empty completion still removes the popup";
}

TEST_F(BaseViewTest, EachListeningViewRegistersOneListenerOnEnteringAndAQuietOneNone) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    // The fixture's view is already in the scene, so the checks count from here instead of from
    // zero.
    const size_t before = events->listenerCount();
    auto quiet = BaseView::createView<QuietView>();
    view_->addChild(quiet.get());
    EXPECT_EQ(events->listenerCount(), before);
    auto p = popup("p");
    view_->addChild(p.get());
    EXPECT_EQ(events->listenerCount(), before + 1) << "a popup's own fixed-priority listener, and no second";
    auto plain = BaseView::createView<BaseView>();
    view_->addChild(plain.get());
    plain->removeFromParentAndCleanup(true);
    view_->addChild(plain.get());
    // One listener for the popup and one for the plain view. A listener left behind by the cleanup
    // would make it 3 more, and a view that did not listen again just 1 more.
    EXPECT_EQ(events->listenerCount(), before + 2) << "a view added again after a cleanup listens again, once";
}

/*
 * Drives the event dispatcher with hand-made touches and compares the order of the listeners'
 * calls with an expected string. Recorder listeners append their name and the touch phase to one
 * shared log, so a single comparison covers both who was called and when. Touches go in as began,
 * moved, ended under the same id, and only a listener whose began handler returned true hears the
 * later phases. The last two tests change listeners or nodes from inside a handler.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/EventDispatcher.h"
#include "support/EngineFixture.h"

using namespace eng;

class Touches : public EngineTest {
protected:
    EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }

    // A listener that records "<name>:<phase>" and claims when `claim` says so.
    RefPtr<EventListenerTouchOneByOne> recorder(const std::string& name, bool claim, bool swallow) {
        // The name and the answer are captured by value because the handlers outlive this call.
        // The fixture is captured by pointer for its log, so a recorder must not be called once
        // the test object is gone.
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log_ += name + ":began ";
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log_ += name + ":moved "; };
        l->onTouchEnded = [this, name](Touch*, Event*) { log_ += name + ":ended "; };
        return l;
    }
    // The parent, or the scene by default, keeps its own reference to the node, so dropping the
    // returned pointer leaves the node on stage.
    RefPtr<Node> nodeOnStage(Node* parent = nullptr) {
        auto n = Node::create();
        (parent ? parent : scene())->addChild(n.get());
        return n;
    }
    void tap() {
        events()->touchBegan(1, {10, 10});
        events()->touchMoved(1, {12, 10});
        events()->touchEnded(1, {12, 10});
    }
    std::string log_;
};

TEST_F(Touches, FixedNegativeFirstThenTopmostDrawnNodeThenFixedPositive) {
    auto bottom = nodeOnStage();
    auto top = nodeOnStage();
    auto above = nodeOnStage(bottom.get());  // a child draws above its parent, below later siblings
    // The recorder's RefPtr dies at the end of this statement; the listener lives on only through
    // the reference the dispatcher takes.
    events()->addEventListenerWithSceneGraphPriority(recorder("bottom", false, true).get(), bottom.get());
    events()->addEventListenerWithSceneGraphPriority(recorder("top", false, true).get(), top.get());
    events()->addEventListenerWithSceneGraphPriority(recorder("child", false, true).get(), above.get());
    events()->addEventListenerWithFixedPriority(recorder("late", false, true).get(), 5);
    events()->addEventListenerWithFixedPriority(recorder("p-2", false, true).get(), -2);
    events()->addEventListenerWithFixedPriority(recorder("p-99", false, true).get(), -99);
    tap();
    // Every recorder declines the touch, so swallowing has no effect, the search runs through all
    // six and no moved or ended follows.
    EXPECT_EQ(log_, "p-99:began p-2:began top:began child:began bottom:began late:began ");
}

TEST_F(Touches, ASwallowingClaimEndsTheSearchAndOwnsTheWholeTouch) {
    auto a = nodeOnStage();
    auto b = nodeOnStage();
    events()->addEventListenerWithSceneGraphPriority(recorder("a", true, true).get(), a.get());
    events()->addEventListenerWithSceneGraphPriority(recorder("b", true, true).get(), b.get());
    tap();
    // The later sibling b is drawn on top and is asked first; a would claim too but is never
    // reached.
    EXPECT_EQ(log_, "b:began b:moved b:ended ");
}

TEST_F(Touches, ANonSwallowingClaimLetsOthersClaimToo) {
    auto a = nodeOnStage();
    auto b = nodeOnStage();
    events()->addEventListenerWithSceneGraphPriority(recorder("a", true, true).get(), a.get());
    events()->addEventListenerWithSceneGraphPriority(recorder("b", true, false).get(), b.get());
    tap();
    // The search goes on past b to a, and both claimants then get each later phase in the order in
    // which they claimed.
    EXPECT_EQ(log_, "b:began a:began b:moved a:moved b:ended a:ended ");
}

TEST_F(Touches, DisabledAndOffStageListenersHearNothing) {
    auto a = nodeOnStage();
    auto offStage = Node::create();
    auto la = recorder("a", true, true);
    events()->addEventListenerWithSceneGraphPriority(la.get(), a.get());
    events()->addEventListenerWithSceneGraphPriority(recorder("off", true, true).get(), offStage.get());
    la->setEnabled(false);
    tap();
    // Either recorder would have claimed and left a trace, so an empty log shows that both were
    // passed over.
    EXPECT_EQ(log_, "");
    la->setEnabled(true);
    tap();
    EXPECT_EQ(log_, "a:began a:moved a:ended ");
}

TEST_F(Touches, ListenersMayBeAddedAndRemovedDuringDispatch) {
    auto a = nodeOnStage();
    auto b = nodeOnStage();
    auto lb = recorder("b", false, true);
    auto la = recorder("a", true, true);
    // b, served first, removes a's listener and adds a fixed one: the touch then finds nobody,
    // and the new listener takes part from the next touch on.
    lb->onTouchBegan = [&](Touch*, Event*) {
        // The node b was added after a, so its handler runs while a's listener is still waiting
        // for its turn.
        log_ += "b:began ";
        events()->removeEventListener(la.get());
        events()->addEventListenerWithFixedPriority(recorder("new", true, true).get(), -5);
        return false;
    };
    events()->addEventListenerWithSceneGraphPriority(la.get(), a.get());
    events()->addEventListenerWithSceneGraphPriority(lb.get(), b.get());
    events()->touchBegan(1, {0, 0});
    events()->touchEnded(1, {0, 0});
    EXPECT_EQ(log_, "b:began ");
    log_.clear();
    // At priority -5 the new listener comes before b's node listener and swallows the touch, so
    // b's handler doesn't run again and adds no second one.
    events()->touchBegan(1, {0, 0});
    EXPECT_EQ(log_, "new:began ");
}

TEST_F(Touches, AViewRemovedInItsOwnHandlerDiesAfterTheDispatch) {
    WeakRef<Node> watch;
    {
        auto v = nodeOnStage();
        watch = v.get();
        auto l = EventListenerTouchOneByOne::create();
        // The handler captures a raw pointer because a RefPtr stored in the listener would itself
        // keep the node alive, and the check after the dispatch would fail.
        Node* raw = v.get();
        l->onTouchBegan = [raw, &watch](Touch*, Event*) {
            raw->removeFromParent();
            EXPECT_TRUE(watch) << "still alive until the handler returns";
            raw->setName("still usable");
            return true;
        };
        events()->addEventListenerWithSceneGraphPriority(l.get(), v.get());
    }
    events()->touchBegan(1, {0, 0});
    EXPECT_FALSE(watch);
    events()->touchEnded(1, {0, 0});  // the claim of a removed listener is dropped quietly
}

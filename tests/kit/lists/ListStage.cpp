/*
 * Builds the scene the list tests play in and turns icon indices into finger movements on the
 * screen. Opening a list makes a fresh workshop, marks its slots if asked, adds the list and waits
 * until it stands still; the touch helpers then work on the list opened last. Drags share one
 * path: press at the icon's centre, pull it out sideways, then place the copy by its working
 * point.
 */
#include "kit/lists/ListStage.h"

#include <cmath>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/DropWorkingPoint.h"
#include "kit/lists/DecorationSlots.h"

using namespace eng;

void ListTestWorkshop::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(layout_, {ALIGN_CENTER, SCALE_FIT});
    // An empty node takes the place of a layout that can't be loaded, so path lookups give null
    // instead of failing.
    if (!ui) ui = Node::create();
    setUINode(ui.get());
    addChild(ui.get());
}

// Counts the touch without claiming it. A touch claimed by the list above does not get here, so
// tests read the count to see what the list let through.
bool ListTestWorkshop::onTouchBegan(Touch*, Event*) {
    ++touchesSeen;
    return false;
}

Node* ListTestWorkshop::part(const std::string& path) const { return getUINode() ? getUINode()->getChildByPath(path) : nullptr; }

void ListStage::SetUp() {
    EffectStage::SetUp();
    FileUtils::getInstance()->addSearchPath(std::string(TRINKETTA_TEST_DATA) + "/kit/lists");
    // Every icon and every earring decoration as a plain 60 x 60 picture.
    const char* prefixes[] = {"ygt_1/ui/ygt_beike_ui", "ygt_1/ui/ygt_zhenzhu_ui", "ygt_1/ui/ygt_zhubao_ui",
                              "ygt_2/ui/ygt_zhuangshi_ui", "ygt_2/zhuangshi/ygt_zhuangshi"};
    // The green value tells the numbers apart, 20 for the first and 160 for the eighth. It has to
    // stay within a byte, so the formula holds up to number 12.
    for (const char* prefix : prefixes)
        for (int n = 1; n <= kIconsPerGroup; ++n)
            givePicture(prefix + std::to_string(n) + ".png", 60, 60, {255, static_cast<uint8_t>(20 * n), 196, 255});
}

// The design size is 1024 x 680, so a window of 1536 x 1020 gives 1.5.
float ListStage::fitScale() { return ScreenManager::getInstance()->getScreenSmallScale(1024, 680); }

ListTestWorkshop* ListStage::addWorkshop(const std::string& layout) {
    RefPtr<ListTestWorkshop> view = makeRef<ListTestWorkshop>(layout);
    view->init();
    MainLayer::getInstance()->addChild(view.get());
    workshop = view.get();
    return workshop;
}

DecorationListView* ListStage::open(ListKind kind, const std::string& layout, float ringFactor) {
    addWorkshop(layout);
    // Rings go on while the workshop has no list yet, the order the tests on guide rings count on.
    if (ringFactor > 0) markDecorationSlots(kind, workshop->getUINode(), ringFactor);
    RefPtr<DecorationListView> made;
    switch (kind) {
        case ListKind::XiangLian: made = XiangLianZhuangShiListView::create(); break;
        case ListKind::JieZhi: made = JieZhiZhuangShiListView::create(); break;
        case ListKind::ErHuan: made = ErHuanZhuangShiListView::create(); break;
    }
    workshop->addChild(made.get());
    list = made.get();
    settle();
    return list;
}

void ListStage::scrollToIcon(int index) {
    TableView* table = list->getTable();
    float cellTop = table->cellPosition(index).y + list->getIconSize(index).height;
    // Puts the cell's top edge at the top of the view. With a view 600 high and a cell at 1000
    // that is 100 high, the offset is 600 - 1100 = -500.
    table->setContentOffset(Vec2(0, table->getViewSize().height - cellTop));
}

Vec2 ListStage::iconCentre(int index) const {
    ListIconView* icon = list->iconAt(index);
    // An icon that is missing or not attached to a cell gives the origin, and the check below then
    // reports it as out of view.
    Vec2 centre = icon && icon->getParent() ? icon->getWorldBoundingBox().center() : Vec2();
    EXPECT_TRUE(list->getTable()->getViewRect().containsPoint(centre)) << "icon " << index << " is not in view";
    return centre;
}

void ListStage::tapIcon(int index) { tap(iconCentre(index)); }

void ListStage::pressAndMove(int index, Vec2 by) {
    // Whole pixels, so that distances in the tests are exact.
    Vec2 centre = iconCentre(index);
    finger = Vec2(std::round(centre.x), std::round(centre.y));
    down(finger);
    frames(1);
    finger = finger + by;
    move(finger);
    frames(1);
}

void ListStage::dropIconAt(int index, Vec2 workingPoint) {
    // 80 design units are more than the 60 a sideways move needs to pick an icon up; the scale
    // keeps this true in any window size.
    pressAndMove(index, Vec2(-80 * fitScale(), 0));
    frames(30);  // the copy pops to its full size
    Node* image = EffectLayer::getInstance()->getChildByName("drop_view");
    ASSERT_TRUE(image) << "icon " << index << " was not picked up";
    // The offset is measured on the copy at its full size, hence the frames waited above. For a
    // working point at (500, 300) and an offset of (-20, 30) the finger goes to (520, 270).
    finger = workingPoint - dropWorkingOffset(image, {DecorationListView::kWorkA, DecorationListView::kWorkB});
    move(finger);
    frames(1);
    up(finger);
}

void ListStage::dropIconOn(int index, Node* target) {
    ASSERT_TRUE(target);
    dropIconAt(index, target->getWorldBoundingBox().center());
}

std::string ListStage::pictureOf(const Node* node) {
    auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? sprite->getFile() : "";
}

int ListStage::particlesFrom(const std::string& plist) const {
    int n = 0;
    // Children that are no particle systems are skipped; a matching description adds one.
    for (const auto& child : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(child.get())) n += p->getPlistFile() == plist;
    return n;
}

int ListStage::guideRings() const { return static_cast<int>(onEffectLayer("tishiquan_head").size()); }

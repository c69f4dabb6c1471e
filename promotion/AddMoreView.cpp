/*
 * Fills three app slots in a hidden layout one after another, then sets them wobbling and opens
 * the store link of a tapped one. onRun() loads the layout and waits for the new and hot lists
 * held by AppManager; the two addIcon() methods then form a chain in which a finished slot starts
 * the next. An icon that has not arrived is asked for and looked for again every 0.1 s. The name
 * given to a filled slot ties a later tap to its list entry.
 */
#include "promotion/AddMoreView.h"

#include <cstdlib>

#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/studio/SceneReader.h"
#include "engine/text/Label.h"
#include "host/SDKManager.h"
#include "promotion/PromotedSlot.h"
#include "promotion/ShownName.h"

using namespace eng;

namespace {

// Finishing index 2 is also what starts the wobble, so a layout with fewer slots fills them but
// never wobbles.
constexpr int kSlots = 3;

// Slot 0 shows a new app, the others hot ones.
const std::vector<APP_TYPE>& listOf(int index) {
    AppManager* apps = AppManager::getInstance();
    return index == 0 ? apps->getXinApps() : apps->getHuoBaoApps();
}

bool listsLoaded() { return AppManager::getInstance()->isXinLoaded() && AppManager::getInstance()->isHuoBaoLoaded(); }

}  // namespace

RefPtr<Node> AddMoreView::create() { return RefPtr<Node>(BaseView::createView<AddMoreView>()); }

// Read from the layout on each call, in child order; the pointers are not owned, and the result is
// empty while no layout is loaded.
std::vector<Node*> AddMoreView::getSlots() const {
    std::vector<Node*> slots;
    if (Node* root = UINode ? UINode->getChildByName("root") : nullptr)
        for (const auto& child : root->getChildren()) slots.push_back(child.get());
    return slots;
}

Node* AddMoreView::getNameOf(int index) const {
    std::vector<Node*> slots = getSlots();
    Node* names = UINode ? UINode->getChildByName("name_root") : nullptr;
    if (!names || index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    // Slot and label are paired by tag, so the order of the labels under "name_root" does not
    // matter.
    return names->getChildByTag(slots[static_cast<size_t>(index)]->getTag());
}

void AddMoreView::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(kLayout, {ALIGN_NONE, SCALE_NONE});
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    setVisible(false);
    std::vector<Node*> slots = getSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (auto* name = dynamic_cast<Label*>(getNameOf(static_cast<int>(i)))) name->setString("");
        RefPtr<Sprite> spinner = promoted::makeSpinner();
        spinner->setScale(0.5f);
        Size s = slots[i]->getContentSize();
        spinner->setPosition(Vec2(s.width / 2, s.height / 2));
        slots[i]->addChild(spinner.get());
    }
    if (listsLoaded()) {
        startFilling();
    } else {
        auto poll = RepeatForever::create(
            Sequence::create(DelayTime::create(0.1), CallFunc::create([this] { getHttp(); })));
        poll->setTag(kPollTag);
        runAction(poll.get());
    }
}

void AddMoreView::getHttp() {
    if (!listsLoaded()) return;
    // Stopped before filling starts: another tick would call startFilling() again and move filled_
    // on to the next slot too early.
    stopActionByTag(kPollTag);
    startFilling();
}

// The candidates are taken when both lists are there, so the hot slots pick from all of it.
void AddMoreView::startFilling() {
    candidates_ = promoted::allIndices(static_cast<int>(AppManager::getInstance()->getHuoBaoApps().size()));
    addIcon();
}

int AddMoreView::getSuiJiShu() { return promoted::takeRandom(candidates_); }

void AddMoreView::addIcon() {
    std::vector<Node*> slots = getSlots();
    if (filled_ >= kSlots || filled_ >= static_cast<int>(slots.size())) return;
    // filled_ counts slots begun, not slots finished, so a slot that gets no app is not tried
    // again.
    int index = filled_++;
    if (index == 0) {
        const std::vector<APP_TYPE>& fresh = AppManager::getInstance()->getXinApps();
        if (fresh.empty()) return;  // no new app: the slot keeps waiting
        currentPick_ = std::rand() % static_cast<int>(fresh.size());
    } else {
        currentPick_ = getSuiJiShu();
        if (currentPick_ == -1) return;
    }
    addIcon(index, currentPick_);
}

void AddMoreView::addIcon(int index, int pick) {
    std::vector<Node*> slots = getSlots();
    const std::vector<APP_TYPE>& apps = listOf(index);
    // Checked on each retry too, since resetRun() can empty the list during the wait; the wait
    // then simply ends.
    if (index >= static_cast<int>(slots.size()) || pick < 0 || pick >= static_cast<int>(apps.size())) return;
    Node* slot = slots[static_cast<size_t>(index)];
    const APP_TYPE& app = apps[static_cast<size_t>(pick)];
    slot->setVisible(true);
    slot->setColor(Color3B{255, 255, 255});
    if (!app.icon) {
        if (index == 0)
            AppManager::getInstance()->addPngHttp(pick);
        else
            AppManager::getInstance()->addPngHttp3(pick);
        // Asking again every 0.1 s is cheap, because AppManager drops requests for an icon that is
        // on its way or in its pause.
        runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([this, index, pick] { addIcon(index, pick); })));
        return;
    }
    Size s = slot->getContentSize();
    Texture& icon = *app.icon;
    // Slot size over icon size plus one: a slot 128 wide and an icon 255 px wide give a factor of
    // 0.5.
    promoted::addIconSprite(slot, icon, s.width / static_cast<float>(icon.width() + 1),
                            s.height / static_cast<float>(icon.height() + 1));
    slot->removeChildByName(promoted::kSpinnerName);
    // Its own rule keeps the name short; the server's controls still go.
    if (auto* name = dynamic_cast<Label*>(getNameOf(index)))
        name->setString(promoted::shortName(promoted::withoutControls(app.app_name)));
    // onTouchEnded() looks the app up by this name, so it must be the full app_name, not the
    // shortened label text.
    slot->setName(app.app_name);
    if (index == kSlots - 1)
        startWobbling();
    else
        addIcon();
}

void AddMoreView::startWobbling() {
    std::vector<Node*> slots = getSlots();
    // The pause in seconds equals the number of slots. With three, the first swings begin at 0, 1
    // and 2 s and a cycle takes 0.15 + 0.2 + 0.15 + 3 = 3.5 s, so no two slots swing at once.
    float rest = static_cast<float>(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        Node* slot = slots[i];
        auto wobble = RepeatForever::create(Sequence::create(RotateTo::create(0.15, 10), RotateTo::create(0.2, -10),
                                                             RotateTo::create(0.15, 0), DelayTime::create(rest)));
        slot->runAction(Sequence::create(DelayTime::create(static_cast<double>(i)),
                                         CallFunc::create([slot, wobble] { slot->runAction(wobble.get()); })));
    }
}

void AddMoreView::play_anim() {
    played_ = true;
    setVisible(true);
    if (!UINode) return;
    if (RefPtr<Action> timeline = SceneReader::loadTimeline(kLayout, false)) UINode->runAction(timeline.get());
}

bool AddMoreView::getIsClickNodeCircle(Node* node, Vec2 point, float diameter) const {
    if (!node || !node->isVisible() || node->getOpacity() == 0) return false;
    if (!ScreenManager::getInstance()->getScreenNodeVisible(node)) return false;
    Node* parent = node->getParent();
    // A node's position is in its parent's space, so the point is brought there first. With a
    // diameter of 150, a distance of 74 is a hit and 75 is not.
    Vec2 local = parent ? parent->convertToNodeSpace(point) : point;
    return local.distance(node->getPosition()) < diameter / 2;
}

bool AddMoreView::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_) return false;
    setClickNode(nullptr);
    for (Node* slot : getSlots()) {
        if (getIsClickNodeCircle(slot, touch->getLocation(), kTouchDiameter)) {
            setClickNode(slot);
            return true;
        }
    }
    return false;
}

void AddMoreView::onTouchEnded(Touch*, Event*) {
    Node* slot = ClickNode;
    setClickNode(nullptr);
    if (!slot || !slot->getParent() || slot->getParent()->getName() != "root") return;
    AppManager* apps = AppManager::getInstance();
    // The hot list is searched first, so a name found in both lists opens the hot entry.
    const APP_TYPE* app = promoted::findApp(apps->getHuoBaoApps(), slot->getName());
    if (!app) app = promoted::findApp(apps->getXinApps(), slot->getName());
    if (app) SDKManager::getInstance()->onApp(app->app_link);
}

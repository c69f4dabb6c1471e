/*
 * Runs a decoration list from loading its layout to the tap on "sure". onRun sets the layout and
 * hides "sure", then addList builds the icons and starts the slide. A tap goes through placeByTap
 * and a drag through placeUnder; both fill slots with fillSlot and then let onEnd look at the
 * slots themselves, so no separate tally of filled places is kept. The workshop is looked up
 * through the parent each time, and nothing can be placed unless that parent is a ListHost. The
 * tap counter lives in the workshop, not in the list.
 */
#include "kit/lists/DecorationListView.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/ReaderManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "kit/lists/DecorationSlots.h"

using namespace eng;

void DecorationListView::onRun() {
    RefPtr<Node> ui = ReaderManager::getInstance()->getActionNodeFromStudio("ygt_csb/list.csb", {ALIGN_RIGHT_CENTER, SCALE_FIT}, Timeline::Loop);
    // Without its layout the list has no table; the workshop waits, but nothing breaks.
    if (!ui) ui = Node::create();
    setUINode(ui.get());
    addChild(ui.get());
    addList();
    // Besides hiding the button, this arms onEnd, which takes a visible "sure" to mean that the
    // celebration has already run.
    if (Node* sure = getSure()) sure->setVisible(false);
}

void DecorationListView::addList() {
    std::vector<RefPtr<ListIconView>> icons;
    for (const DecorationGroup& group : row_.groups) {
        // Counting starts at 1 because n becomes the picture's suffix: icon 3 loads prefix +
        // "3.png". The numbers start again in each group, so they are unique only within one.
        for (int n = 1; n <= kIconsPerGroup; ++n) {
            RefPtr<DecorationIconView> icon = makeIcon();
            icon->setIconName(group.iconName);
            icon->setIconNum(n);
            if (group.style) icon->setIconStyle(group.style);
            icon->setListView(this);
            // Named for scripts and dumps: "icon_zhuangban_xianglian_bieke#3".
            icon->setName(group.iconName);
            icon->setTag(n);
            icon->addFile(group.picture + std::to_string(n) + ".png", 1);
            icons.push_back(icon);
        }
    }
    addIconView(icons, LIST_VERTICAL);
    setListVisible(true);
    playEndSlideStart();
    setIsDroped(true);
}

ListHost* DecorationListView::getListHost() const {
    // ListHost is not a Node, so this casts across to the parent's other base; a list without a
    // parent gets null as well.
    auto* host = dynamic_cast<ListHost*>(getParent());
    if (!host) log("%s: opened outside a workshop, decorations go nowhere", row_.listClass);
    return host;
}

Node* DecorationListView::listRoot() const {
    ListHost* host = getListHost();
    return host ? host->getListRoot() : nullptr;
}

std::string DecorationListView::pictureFor(const ListIconView* icon) const {
    // An empty prefix keeps the icon's own picture. Otherwise only the icon's number counts, so
    // number 3 of two groups would give a slot the same picture.
    if (!*row_.placedPicture) return icon->getFileName();
    return row_.placedPicture + std::to_string(icon->getIconNum()) + ".png";
}

void DecorationListView::fillSlot(Node* slot, const std::string& picture) {
    HeadManager::getInstance()->removeGuideHead(slot);
    // Full opacity is what marks a slot as filled. It is set before the sprite check, so a slot of
    // another node type still counts towards completion. Filling a full slot again just swaps its
    // picture.
    slot->setOpacity(255);
    if (auto* sprite = dynamic_cast<Sprite*>(slot))
        sprite->setTexture(picture);
    else
        log("%s: slot \"%s\" is no picture, so %s does not show on it", row_.listClass, slot->getName().c_str(),
            picture.c_str());
    ParManager::getInstance()->addWanChengXiaoParticle(slot, true);
}

namespace {

// From `counter` on, round 1..n, the first place that still waits for a decoration; `counter` when none does. A
// tap fills what a drag left empty before it replaces anything.
int firstWaitingFrom(int counter, int n, const std::function<bool(int)>& waiting) {
    // For counter 3 and n 4 the places tried are 3, 4, 1, 2. The counter must be at least 1 for
    // the modulo to stay in 1..n; with n 0 the loop is skipped and the counter comes back
    // unchanged.
    for (int k = 0; k < n; ++k)
        if (int c = (counter - 1 + k) % n + 1; waiting(c)) return c;
    return counter;
}

bool anyEmpty(const std::vector<Node*>& slots) {
    return std::any_of(slots.begin(), slots.end(), [](Node* slot) { return slot->getOpacity() != 255; });
}

}  // namespace

// Turns the workshop's counter, which holds the place filled last, into the next place, fills that
// and stores it back. The host is checked first because both the slots and the counter come from
// it.
void DecorationListView::placeByTap(DecorationIconView* icon) {
    ListHost* host = getListHost();
    if (!host) return;
    Node* root = host->getListRoot();
    std::vector<Node*> holders = decorationHolders(row_, root);
    int counter = host->getDecorationCounter();
    if (row_.tap == TapPlacement::CycleSlots) {
        // Step on from the last place, wrapping at the first holder's slot count: with 5 slots a
        // stored 5 becomes 6 and then 1.
        ++counter;
        int n = holders.empty() ? 0 : static_cast<int>(decorationSlots(row_, holders.front()).size());
        if (n > 0 && counter > n) counter = 1;
        // A number still waits while at least one holder has an empty slot there, so a drag that
        // filled only one holder's slot does not make the tap pass that number by. The size test
        // must come before the index.
        counter = firstWaitingFrom(counter, n, [&](int c) {
            return std::any_of(holders.begin(), holders.end(), [&](Node* holder) {
                std::vector<Node*> slots = decorationSlots(row_, holder);
                return c <= static_cast<int>(slots.size()) && slots[static_cast<size_t>(c) - 1]->getOpacity() != 255;
            });
        });
        // One tap decorates the same-numbered slot in the holders together, replacing a picture
        // that a drag may have left there.
        for (Node* holder : holders) {
            std::vector<Node*> slots = decorationSlots(row_, holder);
            if (static_cast<int>(slots.size()) < counter) counter = 1;
            if (counter <= static_cast<int>(slots.size())) fillSlot(slots[counter - 1], pictureFor(icon));
        }
    } else {
        // Steps 0 to 1, 1 to 2 and 2 to 1. The search below is capped at the number of holders, so
        // its index cannot run past the end.
        counter = counter < 2 ? counter + 1 : 1;
        counter = firstWaitingFrom(counter, std::min<int>(2, static_cast<int>(holders.size())), [&](int c) {
            return anyEmpty(decorationSlots(row_, holders[static_cast<size_t>(c) - 1]));
        });
        if (counter <= static_cast<int>(holders.size()))
            for (Node* slot : decorationSlots(row_, holders[counter - 1])) fillSlot(slot, pictureFor(icon));
    }
    host->setDecorationCounter(counter);
    onEnd();
}

void DecorationListView::onEnd() {
    Node* root = listRoot();
    Node* sure = getSure();
    // Once "sure" is visible, later taps and drags still change pictures but do not set off the
    // celebration again.
    if (!root || !decorationsComplete(row_, root) || !sure || sure->isVisible()) return;
    ParManager* particles = ParManager::getInstance();
    if (Node* piece = root->getChildByName(row_.piece)) particles->addWanChengParticle(piece, true);
    sure->setVisible(true);
    if (row_.sureSparkle == SureSparkle::Small)
        particles->addWanChengXiaoParticle(sure, true);
    else
        particles->addChuXianParticle(sure);
}

bool DecorationListView::onTouchBegan(Touch* touch, Event* event) {
    // Tested before the base class sees the touch, so a press on "sure" is not also handled as a
    // press on the list.
    if (getIsClickNode(getSure(), touch->getLocation())) {
        setListVisible(false);
        if (ListHost* host = getListHost()) {
            if (int next = host->stepAfterList(row_.kind))
                host->changeStep(next);
            else
                log("%s: no step follows the list in this workshop", row_.listClass);
        }
        return false;
    }
    return ListView::onTouchBegan(touch, event);
}

bool DecorationListView::placeUnder(Touch* touch) {
    Sprite* image = getDropingView();
    auto* icon = dynamic_cast<ListIconView*>(getDropNode());
    // The copy's visibility carries the state of the drag: visible means still in hand, hidden
    // means placed.
    Node* root = icon && image && image->isVisible() ? listRoot() : nullptr;
    if (!root) return false;
    Vec2 work = getDropWorkingPoint(touch, kWorkA, kWorkB);
    // Every slot under the working point takes the decoration; overlapping slots all do.
    std::vector<Node*> slots = allDecorationSlots(row_, root);
    // The loop goes on after a hit although the copy is hidden by then, because overlapping slots
    // all take the picture.
    for (Node* slot : slots) {
        if (!getIsClickNode(slot, work)) continue;
        image->setVisible(false);
        fillSlot(slot, pictureFor(icon));
    }
    // Let go a fingertip beside a small slot, the nearest takes it.
    if (Node* near = image->isVisible() ? getFingerNode(slots, work) : nullptr) {
        image->setVisible(false);
        fillSlot(near, pictureFor(icon));
    }
    return !image->isVisible();
}

void DecorationListView::onListDropMoved(Touch* touch) { onDropMove(touch); }

void DecorationListView::onListDropEnded(Touch* touch) {
    Sprite* image = getDropingView();
    // The decoration goes where the finger lets go: the way from the list to a
    // middle slot crosses the outer ones, and those must not catch it.
    placeUnder(touch);
    // A hidden copy is the sign that placeUnder succeeded, so this has to be read before onDropEnd
    // puts the copy back.
    if (getDropNode() && image && !image->isVisible()) onEnd();
    // The copy goes back to the list and the icon shows again: icons are never used up.
    onDropEnd(touch, false);
}

void DecorationIconView::onClick(Vec2) {
    // The icon places nothing itself; it relies on the link that addList set with setListView.
    if (auto* list = dynamic_cast<DecorationListView*>(getListView()))
        list->placeByTap(this);
    else
        log("%s: tapped outside its list", row_.iconClass);
}

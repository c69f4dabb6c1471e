/*
 * Fills a fixed set of shelf slots with one page of pieces and turns touches into page turns,
 * large views or closing. Almost every change of content goes through showPage, which clamps the
 * page, empties and refills the slots, drops pictures no longer shown and sets arrows and page
 * number. A picture's tag carries its piece id, so a tapped slot leads back to the album's record
 * without a separate table. Places count in reading order and slots by position on the shelf;
 * slotOf converts between them. The open view is shared through one file-level pointer, set in
 * onRun and cleared on closing or exit.
 */
#include "story/AlbumView.h"

#include <algorithm>
#include <cmath>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "app/ScreenManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "state/Album.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"
#include "story/AlbumKeeping.h"
#include "story/AlbumPieceView.h"
#include "story/LayoutChild.h"

using namespace eng;

namespace {

constexpr const char* kLayout = "album/album.csb";
// Marks a piece's picture among a slot's children. Filling, emptying, hit testing and opening all
// find it by this name, so a slot without such a child counts as empty.
constexpr const char* kPieceName = "zuopin";
// A plain pointer that owns nothing, so both close() and onExit() have to clear it.
AlbumView* g_open = nullptr;

Node* slotNode(Node* book, int slot) { return layoutChild(book, "slot" + std::to_string(slot)); }

// Together with kPerPage this gives two rows; slotOf relies on the layout numbering its slots row
// by row with this many in each.
constexpr int kColumns = 3;

// The album's pictures are large and there may be hundreds: those of a page left
// behind go from the picture cache at once instead of piling up until the next scene.
void forgetPictures(const std::vector<std::string>& shown, const std::vector<std::string>& still) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    // A path in both lists stays cached, because a sprite on the new page still uses it. An empty
    // `still` drops everything that was shown.
    for (const std::string& path : shown)
        if (cache && std::find(still.begin(), still.end(), path) == still.end()) cache->removeTextureForKey(path);
}

// Reads the paths from the sprites themselves, so it has to run before the slots are emptied if
// the old page is wanted.
std::vector<std::string> picturesIn(Node* book) {
    std::vector<std::string> paths;
    for (int slot = 1; slot <= AlbumView::kPerPage; ++slot) {
        Node* spot = slotNode(book, slot);
        if (auto* picture = spot ? dynamic_cast<Sprite*>(spot->getChildByName(kPieceName)) : nullptr)
            paths.push_back(picture->getFile());
    }
    return paths;
}

void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}

// The piece's picture standing on its shelf, as large as its slot lets it.
void standInSlot(Node* slot, const AlbumPiece& piece) {
    RefPtr<Sprite> picture = Sprite::create(Album::getInstance()->picturePath(piece.id));
    Size size = picture->getContentSize();
    // Guards the divisions in the scale below; a picture without a size leaves its slot empty.
    if (size.width <= 0 || size.height <= 0) return;
    const Size& box = slot->getContentSize();
    picture->setName(kPieceName);
    // openSlot reads this tag back to look the piece up in the album.
    picture->setTag(piece.id);
    // Anchored at the middle of its bottom edge, the picture stays on the shelf whatever its
    // scale.
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition({box.width / 2, 0});
    // The tighter side decides: a 400 x 600 picture in a 200 x 150 slot gets min(0.5, 0.25) = 0.25
    // and stands 100 x 150. Small pictures are enlarged by the same rule.
    picture->setScale(std::min(box.width / size.width, box.height / size.height));
    slot->addChild(picture.get());
}

}  // namespace

AlbumView* AlbumView::current() { return g_open; }

AlbumView* AlbumView::open() {
    if (g_open) return g_open;
    RefPtr<AlbumView> book = BaseView::createView<AlbumView>();
    if (!book) return nullptr;
    UiLayer::getInstance()->addSUINode(book.get());
    return book.get();
}

void AlbumView::onRun() {
    g_open = this;
    addGrayLayer();
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(kLayout, {ALIGN_CENTER, SCALE_FIT});
    if (!ui) return;
    // Has to come before showPage, which finds the book through UINode.
    setUINode(ui.get());
    addChild(ui.get());
    Node* book = layoutChild(ui.get(), "book");
    setText(layoutChild(book, "title"), LanguageManager::getInstance()->getInfo("album_title"));
    setText(layoutChild(book, "empty", "text"), LanguageManager::getInstance()->getInfo("album_empty"));
    // A piece that could not be kept, or the first time the oldest piece had to leave: the album says so once.
    bool notKept = Album::getInstance()->takeKeepFailure();
    // When a piece was not kept, the full notice is not even asked for, so only one message is
    // chosen for the single notice line.
    if (notKept || Album::getInstance()->takeFullNotice()) {
        if (Node* notice = layoutChild(book, "notice")) {
            setText(notice, LanguageManager::getInstance()->getInfo(notKept ? "album_not_kept" : "album_full"));
            notice->setVisible(true);
            // It stands where the title does, for this opening.
            if (Node* title = layoutChild(book, "title")) title->setVisible(false);
        }
    }
    showPage(0);
}

void AlbumView::onExit() {
    // The comparison keeps a view that leaves late from clearing the pointer of a newer book.
    if (g_open == this) g_open = nullptr;
    forgetPictures(picturesIn(layoutChild(UINode, "book")), {});
    SUIView::onExit();
}

int AlbumView::pageCount() const {
    int count = static_cast<int>(Album::getInstance()->count());
    // Rounds up: 12 pieces give 17 / 6 = 2 pages, 13 give 18 / 6 = 3. An empty album still has one
    // page, which keeps the upper bound in showPage's clamp from falling below 0.
    return std::max(1, (count + kPerPage - 1) / kPerPage);
}

void AlbumView::showPage(int page) {
    Node* book = layoutChild(UINode, "book");
    if (!book) return;
    // The clamp also serves refresh(): with 7 pieces on page 1, taking one out leaves one page,
    // and the book falls back to page 0. Turning past either end shows the same page again.
    page_ = std::clamp(page, 0, pageCount() - 1);
    std::vector<AlbumPiece> newest = albumNewestFirst();
    bool empty = newest.empty();
    // Taken before the loop empties the slots; afterwards the old paths could no longer be read.
    std::vector<std::string> before = picturesIn(book);
    for (int place = 1; place <= kPerPage; ++place) {
        int slot = slotOf(place);
        Node* spot = slotNode(book, slot);
        if (!spot) continue;
        while (Node* old = spot->getChildByName(kPieceName)) old->removeFromParent();
        // Page 1, place 3 gives index 8, the ninth newest piece. Past the end of the list the slot
        // simply stays empty.
        size_t index = static_cast<size_t>(page_ * kPerPage + place - 1);
        if (index < newest.size()) standInSlot(spot, newest[index]);
        // Shelves disappear only when the whole album is empty; on a partly filled page the free
        // ones stay visible.
        if (Node* shelf = layoutChild(book, "shelf" + std::to_string(slot))) shelf->setVisible(!empty);
    }
    // Done after the new pictures stand, so that those shown on both pages are not dropped and
    // loaded again.
    forgetPictures(before, picturesIn(book));
    if (Node* friendly = layoutChild(book, "empty")) friendly->setVisible(empty);
    bool forward = page_ < pageCount() - 1, back = page_ > 0;
    // In a right-to-left language the book opens the other way: its next page lies to the left.
    if (Node* left = layoutChild(book, "left")) left->setVisible(rightToLeft() ? forward : back);
    if (Node* right = layoutChild(book, "right")) right->setVisible(rightToLeft() ? back : forward);
    if (Node* number = layoutChild(book, "page")) {
        number->setVisible(!empty);
        setText(number, std::to_string(page_ + 1) + " / " + std::to_string(pageCount()));
    }
}

// Left to right, place 5 is row 1, column 1, slot 5. Mirrored, place 1 moves from column 0 to 2
// and becomes slot 3, place 6 becomes slot 4, and the middle column stays put.
int AlbumView::slotOf(int place) const {
    int row = (place - 1) / kColumns, column = (place - 1) % kColumns;
    // Read from the right in a right-to-left language: the newest piece stands top right.
    if (rightToLeft()) column = kColumns - 1 - column;
    return row * kColumns + column + 1;
}

bool AlbumView::openPlace(int place) { return openSlot(slotOf(place)); }

bool AlbumView::openSlot(int slot) {
    Node* place = slotNode(layoutChild(UINode, "book"), slot);
    Node* picture = place ? place->getChildByName(kPieceName) : nullptr;
    // Looked up afresh by id, so a piece that has left the album since the page was drawn gives
    // false instead of a stale record.
    const AlbumPiece* piece = picture ? Album::getInstance()->find(picture->getTag()) : nullptr;
    if (!piece) return false;
    if (RefPtr<AlbumPieceView> large = AlbumPieceView::create(*piece)) UiLayer::getInstance()->addSUINode(large.get());
    return true;
}

// The large view is a sibling of the book in UiLayer, not its child, so it is searched for there.
AlbumPieceView* AlbumView::getPieceView() const {
    for (const auto& child : UiLayer::getInstance()->getChildren())
        if (auto* large = dynamic_cast<AlbumPieceView*>(child.get())) return large;
    return nullptr;
}

void AlbumView::close() {
    // Removing the book would not take its sibling along, so the large view is closed first.
    if (AlbumPieceView* large = getPieceView()) large->close();
    clearEvent(true);
    // Cleared here already, so current() gives null and open() builds a new book without waiting
    // for onExit().
    if (g_open == this) g_open = nullptr;
    UiLayer::getInstance()->removeSUINode(this, nullptr);
}

bool AlbumView::rightToLeft() const {
    return LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_ALABOYU;
}

bool AlbumView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    downAt_ = touch->getLocation();
    Node* book = layoutChild(UINode, "book");
    for (const char* name : {"close", "left", "right"})
        if (Node* button = layoutChild(book, name); getIsClickNode(button, downAt_)) setClickNode(button);
    if (Node* go = layoutChild(book, "empty", "go"); getIsClickNode(go, downAt_)) setClickNode(go);
    // Slots are tried only while no button was hit, so a button lying over a piece wins. The
    // picture is what must be hit, but the slot is remembered, because tapped() works with the
    // slot's name and tag.
    for (int slot = 1; slot <= kPerPage && !getClickNode(); ++slot) {
        Node* place = slotNode(book, slot);
        Node* picture = place ? place->getChildByName(kPieceName) : nullptr;
        if (getIsClickNode(picture, downAt_)) setClickNode(place);
    }
    return true;  // a book over everything: nothing behind it hears the touch
}

void AlbumView::onTouchEnded(Touch* touch, Event*) {
    Vec2 moved = touch->getLocation() - downAt_;
    // The distance is in design units and touches are in screen units: at a scale of 1.5 the
    // finger has to travel 120.
    float swipe = kSwipeDistance * ScreenManager::getInstance()->getScreenSmallScale(1024, 680);
    Node* hit = getClickNode();
    setClickNode(nullptr);
    // A swipe wins over a tap, even when it began on a piece or a button. Mostly vertical movement
    // is no swipe and falls through to the tap.
    if (std::fabs(moved.x) >= swipe && std::fabs(moved.x) > std::fabs(moved.y)) {
        // The page follows the finger: pulled to the left, the next page comes in (from the left when right to left).
        bool toLeft = moved.x < 0;
        // Pulled left, the book goes one page on when reading left to right (true != false) and
        // one back when reading right to left (true != true).
        turn(toLeft != rightToLeft() ? 1 : -1);
        SoundManager::getInstance()->playClickToolDouDou();
        return;
    }
    if (hit) tapped(hit->getName(), hit->getTag());
}

void AlbumView::tapped(const std::string& name, int tag) {
    SoundManager::getInstance()->playClickToolDouDou();
    if (name == "close") {
        close();
    } else if (name == "left") {
        turn(rightToLeft() ? 1 : -1);
    } else if (name == "right") {
        turn(rightToLeft() ? -1 : 1);
    } else if (name == "go") {
        // After closing, this branch uses no members of the view, only the screen manager.
        close();
        ScreenManager::getInstance()->changeScene(SCENE_DATING, true);
    } else if (name.rfind("slot", 0) == 0) {
        // This is the slot node's own tag from the layout, which must equal the number in its
        // name; it is not the piece id, which sits on the picture.
        openSlot(tag);
    }
}

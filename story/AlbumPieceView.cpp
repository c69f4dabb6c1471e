/*
 * Shows one album piece large and carries out its buttons. The view works on its own copy of the
 * record; onRun builds the card, fills in picture and words, and adds a hidden question that a
 * removal must pass. A touch start picks the button under the finger, the touch end passes its
 * name to press, and press does the work, so code can drive the view by name too. While the
 * question is visible only its answers react.
 */
#include "story/AlbumPieceView.h"

#include <algorithm>

#include "app/Layers.h"
#include "app/ReaderManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "state/Album.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"
#include "story/AlbumSharing.h"
#include "story/AlbumView.h"
#include "story/AlbumWords.h"
#include "story/LayoutChild.h"

using namespace eng;

namespace {

constexpr const char* kLayout = "album/zuopin.csb";
constexpr const char* kQuestion = "album/queren.csb";
const char* const kCardButtons[] = {"save", "send", "remove", "back"};
const char* const kAnswers[] = {"yes", "no"};
// Shade at 55 %, the dimmer of the art direction.
const Color4B kDim(0x3A, 0x1F, 0x4A, 140);

// A null node or one that is no label is passed over, so a layout may lack any of these children.
void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}

}  // namespace

RefPtr<AlbumPieceView> AlbumPieceView::create(const AlbumPiece& piece) {
    auto view = makeRef<AlbumPieceView>();
    // Set before init, so that whatever init runs already finds the record.
    view->piece_ = piece;
    if (!view->init()) return nullptr;
    return view;
}

void AlbumPieceView::onRun() {
    addGrayLayer();
    RefPtr<Node> ui = ReaderManager::getInstance()->getNodeFromStudio(kLayout, {ALIGN_CENTER, SCALE_FIT});
    // Without the card's layout only the gray layer remains, and no question is built.
    if (!ui) return;
    setUINode(ui.get());
    addChild(ui.get());
    showPicture();
    showWords();
    if (RefPtr<Node> question = ReaderManager::getInstance()->getNodeFromStudio(kQuestion, {ALIGN_CENTER, SCALE_FIT})) {
        question->setName("queren");
        question->setVisible(false);
        // The card dims behind the question, as behind every popup.
        Size win = Director::getInstance()->getWinSize();
        RefPtr<LayerColor> dim = LayerColor::create(kDim, win);
        dim->setName("dim");
        // The negative order puts the shade beneath the question's own children.
        question->addChild(dim.get(), -1);
        // As a child of the question, the shade inherits its place and scale. Converting the
        // window's origin and inverting the scale cancels both: with the question at 0.5 the shade
        // is set to 2 and again covers the window.
        dim->setPosition(question->convertToNodeSpace(Vec2(0, 0)));
        dim->setScale(1 / question->getScaleX(), 1 / question->getScaleY());
        setText(layoutChild(question.get(), "question", "text"), LanguageManager::getInstance()->getInfo("album_remove"));
        addChild(question.get());
        // A plain pointer, since the child list holds the reference. It stays null if the layout
        // did not load, hence the checks wherever it is used.
        question_ = question.get();
    }
}

void AlbumPieceView::showPicture() {
    Node* stage = layoutChild(UINode, "big", "stage");
    if (!stage) return;
    RefPtr<Sprite> picture = Sprite::create(Album::getInstance()->picturePath(piece_.id));
    Size size = picture->getContentSize();
    // Leaves the stage empty for a picture without a size, and keeps zero out of the divisions
    // below.
    if (size.width <= 0 || size.height <= 0) return;
    const Size& box = stage->getContentSize();
    picture->setName("zuopin");
    picture->setPosition({box.width / 2, box.height / 2});
    // The smaller ratio shows the whole picture undistorted: 600 by 800 in a stage of 300 by 200
    // gives 0.5 and 0.25, so 0.25 and a size of 150 by 200.
    picture->setScale(std::min(box.width / size.width, box.height / size.height));
    stage->addChild(picture.get());
}

void AlbumPieceView::showWords() {
    Node* card = layoutChild(UINode, "big");
    setText(layoutChild(card, "kind"), albumKindWord(piece_.kind));
    setText(layoutChild(card, "customer"), albumCustomerLine(piece_));
    setText(layoutChild(card, "date"), piece_.date);
    setText(layoutChild(card, "choices"), albumChoiceLines(piece_));
    // The label is emptied for a piece without a photo; otherwise the layout's own words would
    // stay.
    setText(layoutChild(card, "photo"), piece_.photo ? LanguageManager::getInstance()->getInfo("album_photo") : "");
}

bool AlbumPieceView::isAsking() const { return question_ && question_->isVisible(); }

bool AlbumPieceView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Vec2 at = touch->getLocation();
    // The card's buttons lie behind the question and must not react while it waits for an answer.
    if (isAsking()) {
        for (const char* name : kAnswers)
            if (Node* answer = layoutChild(question_, "question", name); getIsClickNode(answer, at)) setClickNode(answer);
    } else {
        for (const char* name : kCardButtons)
            if (Node* button = layoutChild(UINode, "big", name); getIsClickNode(button, at)) setClickNode(button);
    }
    // True even when no button was hit; onTouchEnded then finds no click node and does nothing.
    return true;
}

void AlbumPieceView::onTouchEnded(Touch*, Event*) {
    Node* hit = getClickNode();
    // Cleared before press, which may close this view.
    setClickNode(nullptr);
    if (hit) press(hit->getName());
}

void AlbumPieceView::press(const std::string& name) {
    SoundManager::getInstance()->playClickToolDouDou();
    if (name == "save") {
        shareAlbumPiece(piece_.id, AlbumShare::Save);
    } else if (name == "send") {
        shareAlbumPiece(piece_.id, AlbumShare::Send);
    } else if (name == "remove") {
        if (question_) question_->setVisible(true);
    } else if (name == "no") {
        if (question_) question_->setVisible(false);
    } else if (name == "yes") {
        // The piece leaves the album first, so that the book's refresh no longer finds it. Nothing
        // after close() reads a member of this view.
        Album::getInstance()->remove(piece_.id);
        close();
        if (AlbumView* book = AlbumView::current()) book->refresh();
    } else if (name == "back") {
        close();
    }
}

// Hiding the question makes isAsking false at once, whenever the view itself goes away.
void AlbumPieceView::close() {
    clearEvent(true);
    if (question_) question_->setVisible(false);
    UiLayer::getInstance()->removeSUINode(this, nullptr);
}

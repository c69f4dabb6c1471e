/*
 * Puts a board with a sum and a digit pad over the running scene and holds a callback until the
 * sum is answered. open hands the callback to a new gate; onRun builds the board and asks the
 * first question, and ask stores the expected answer and clears what was typed. A touch picks its
 * target when it begins and acts when it ends, through press or close. press compares the digits
 * with the answer, then either closes the gate and runs the callback or asks again.
 */
#include "privacy/JiaZhangView.h"

#include <cstdlib>
#include <vector>

#include "app/ScreenManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "host/SDKManager.h"
#include "state/LanguageManager.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

constexpr const char* kName = "jiazhang_view";
// Above the exit dialog and every popup; below the host's own notices.
constexpr int kAboveTheGame = 90000;
constexpr Color4B kInk{90, 52, 112, 255};
constexpr Color4B kSoftInk{140, 106, 168, 255};
constexpr Color4B kWrongInk{230, 90, 85, 255};
constexpr int kSmallest = 2, kLargest = 9;  // the words of gate_numbers, in order

struct Text {
    const char* name;
    Vec2 at;  // on the 620 x 480 board
    float fontSize;
    Color4B ink;
};
// clang-format off
constexpr Text kTexts[] = {
    {"title", {310, 418}, 32, kInk},
    {"question", {310, 352}, 24, kInk},
    {"typed", {310, 292}, 36, kInk},
    {"hint", {310, 46}, 18, kSoftInk},
};
// clang-format on

const char* const kPlainQuestion = "{a} + {b} + {c} = ?";

// Splits the table text at each bar. Two bars in a row or a bar at the end give an empty word, and
// an empty text gives one empty word; wordFor turns those into digits.
std::vector<std::string> numberWords() {
    std::vector<std::string> words;
    std::string all = LanguageManager::getInstance()->getInfo("gate_numbers");
    size_t start = 0;
    while (start <= all.size()) {
        size_t bar = all.find('|', start);
        words.push_back(all.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return words;
}

// The word list starts at two, so 2 reads index 0 and 9 reads index 7. A list that is too short,
// or an empty word in it, falls back to the number in digits.
std::string wordFor(int n) {
    std::vector<std::string> words = numberWords();
    size_t i = static_cast<size_t>(n - kSmallest);
    return i < words.size() && !words[i].empty() ? words[i] : std::to_string(n);
}

// The search goes on behind the inserted value, so a value that contains the key cannot loop for
// ever.
void replaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// Callers use the result without a check, so the names they ask for must stay in kTexts.
Label* labelOf(Node* board, const char* name) { return dynamic_cast<Label*>(board->getChildByName(name)); }

}  // namespace

void JiaZhangView::open(std::function<void()> leave) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildByName(kName)) return;
    RefPtr<JiaZhangView> gate = makeRef<JiaZhangView>();
    gate->leave_ = std::move(leave);
    gate->init();
    gate->setName(kName);
    scene->addChild(gate.get(), kAboveTheGame);
}

void JiaZhangView::onEnter() {
    if (!listener_) {
        listener_ = makeTouchListener();
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(),
                                                                                       kTouchPriority);
    }
    if (!keys_) {
        keys_ = EventListenerKeyboard::create();
        keys_->onKeyReleased = [this](KeyCode key, Event* event) {
            if (key != KeyCode::Back) return;
            // Back means "not now": the gate goes and the screen under it does not hear the key
            // (the exit dialog does not open beneath, the dialog under the gate stays).
            event->stopPropagation();
            close();
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys_.get(), kTouchPriority);
    }
    SUIView::onEnter();
}

void JiaZhangView::onExit() {
    // The key callback holds a bare pointer to this gate, so it is taken off the dispatcher on
    // exit. The reset lets a later onEnter register a new one.
    if (keys_) Director::getInstance()->getEventDispatcher()->removeEventListener(keys_.get());
    keys_.reset();
    SUIView::onExit();
}

void JiaZhangView::onRun() {
    addGrayLayer();
    Size win = Director::getInstance()->getWinSize();
    RefPtr<Sprite> board = Sprite::create("yinsizhengce_res/gate_board.png");
    board->setName("di");
    board->setPosition(win.width / 2, win.height / 2);
    board->setScale(ScreenManager::getInstance()->getScreenSmallScale(1024, 680));
    addChild(board.get(), 1);
    // Must come before newQuestion: ask finds its labels through board(), which returns this node.
    setUINode(board.get());
    for (const Text& t : kTexts) {
        RefPtr<Label> label = Label::create("", t.fontSize, Size(540, 0));
        label->setName(t.name);
        label->setTextColor(t.ink);
        label->setPosition(t.at);
        board->addChild(label.get());
    }
    labelOf(board.get(), "title")->setString(LanguageManager::getInstance()->getInfo("gate_title"));
    labelOf(board.get(), "hint")->setString(LanguageManager::getInstance()->getInfo("gate_hint"));
    // Two rows of five keys, 1 to 9 then 0, as on a phone's pad.
    for (int i = 0; i < 10; ++i) {
        // i = 0 gives 1, i = 8 gives 9 and i = 9 gives 0. The tag carries the digit to press.
        int digit = (i + 1) % 10;
        RefPtr<Sprite> key = Sprite::create("yinsizhengce_res/gate_key.png");
        key->setName("key" + std::to_string(digit));
        key->setTag(digit);
        // Columns stand at x 130, 220, 310, 400 and 490; the 8 (i = 7) lands at 310, 120.
        key->setPosition(130 + static_cast<float>(i % 5) * 90, i < 5 ? 210 : 120);
        RefPtr<Label> face = Label::create(std::to_string(digit), 34);
        face->setTextColor(Color4B(255, 255, 255, 255));
        face->setPosition(42, 44);
        key->addChild(face.get());
        board->addChild(key.get());
    }
    RefPtr<Sprite> cross = Sprite::create("yinsizhengce_res/gate_close.png");
    cross->setName("close");
    cross->setPosition(574, 434);
    board->addChild(cross.get());
    newQuestion();
}

Node* JiaZhangView::board() const { return getUINode(); }

void JiaZhangView::newQuestion() {
    // The remainder runs from 0 to 7, so each number is 2 to 9 and the sum 6 to 27.
    auto pick = [] { return kSmallest + std::rand() % (kLargest - kSmallest + 1); };
    int a = pick(), b = pick(), c = pick();
    ask(a, b, c);
}

void JiaZhangView::ask(int a, int b, int c) {
    answer_ = a + b + c;
    typed_.clear();
    std::string question = LanguageManager::getInstance()->getInfo("gate_question");
    // Without its words (no table has them) the sum still asks itself, in digits.
    if (question.find("{a}") == std::string::npos) question = kPlainQuestion;
    replaceAll(question, "{a}", wordFor(a));
    replaceAll(question, "{b}", wordFor(b));
    replaceAll(question, "{c}", wordFor(c));
    labelOf(board(), "question")->setString(question);
    labelOf(board(), "typed")->setString("_ _");
}

bool JiaZhangView::onTouchBegan(Touch* touch, Event*) {
    setClickNode(nullptr);
    Vec2 p = touch->getLocation();
    for (const auto& child : board()->getChildren()) {
        const std::string& name = child->getName();
        // Only direct children of the board are tested, and the first one hit wins. A touch that
        // hits none leaves the click node null, and onTouchEnded then does nothing.
        if ((name.rfind("key", 0) == 0 || name == "close") && getIsClickNode(child.get(), p)) {
            setClickNode(child.get());
            break;
        }
    }
    return true;  // nothing behind the gate hears a touch
}

void JiaZhangView::onTouchEnded(Touch*, Event*) {
    Node* hit = getClickNode();
    if (!hit) return;
    SoundManager::getInstance()->playClickToolDouDou();
    if (hit->getName() == "close")
        close();
    else
        press(hit->getTag());
}

void JiaZhangView::press(int digit) {
    typed_ += static_cast<char>('0' + digit);
    labelOf(board(), "typed")->setString(typed_);
    std::string answer = std::to_string(answer_);
    // The entry is judged as soon as it is as long as the answer. For 15, "1" waits, "15" passes
    // and "14" fails; for 8 the first key already decides.
    if (typed_.size() < answer.size()) return;
    if (typed_ == answer) {
        // The callback is moved to a local first, because close() takes the gate out of the scene
        // and may destroy it. Nothing after close() may touch a member.
        std::function<void()> leave = std::move(leave_);
        leave_ = nullptr;
        close();
        if (leave) leave();
        return;
    }
    // A new question resets the sum and the typed line but not the hint, so the message set below
    // stays in view with the new sum.
    newQuestion();
    Label* hint = labelOf(board(), "hint");
    hint->setString(LanguageManager::getInstance()->getInfo("gate_wrong"));
    hint->setTextColor(kWrongInk);
}

// Closing by the cross or the back key leaves the callback unrun.
void JiaZhangView::close() {
    clearEvent(true);
    removeFromParentAndCleanup(true);
}

void useParentalGate() {
    setLinkGate([](std::function<void()> leave) { JiaZhangView::open(std::move(leave)); });
}

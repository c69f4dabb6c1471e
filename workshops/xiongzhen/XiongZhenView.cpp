/*
 * Runs the brooch from choosing a base through colouring, baking, cooling, drying and sanding,
 * driven by one step table whose entries call the methods below. Each base exists twice, on the
 * tray ("dizuo") and in the oven ("kaoxiang/dizuo"), matched by tag; colours and baked pictures go
 * to both, so the piece looks the same when one stands in for the other. Opacity records which
 * slots are coloured, and a hidden carried picture tells the release handlers that the drag
 * reached its goal.
 */
#include "workshops/xiongzhen/XiongZhenView.h"

#include <string>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "kit/pickers/Pickers.h"
#include "state/SoundManager.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/SharedTools.h"
#include "workshops/PieceSnapshot.h"
#include "workshops/SlotState.h"
#include "workshops/steps/BlowDrops.h"
#include "workshops/steps/DragOnto.h"
#include "workshops/steps/Finish.h"
#include "workshops/steps/OwnStep.h"
#include "workshops/steps/Panels.h"
#include "workshops/steps/Pour.h"
#include "workshops/steps/PressButton.h"
#include "workshops/steps/RubAway.h"
#include "workshops/steps/Slides.h"
#include "workshops/steps/StepParts.h"

using namespace eng;

namespace {

using V = XiongZhenView;

// The colour picker's colours by number; the last is for any other number.
constexpr Color3B kColours[] = {{17, 224, 255}, {27, 17, 255},  {185, 17, 255}, {17, 255, 106},
                                {255, 225, 17}, {255, 47, 17}, {255, 17, 105}, {255, 17, 165}};
// One less than the entries in the table, so it is also the index of the fallback colour. A new
// colour goes in before the last entry and raises this by one.
constexpr int kColourCount = 7;

// The bake is timed from several of these: the lamp blinks kBlinks times for 0.5 + 0.5 s, 4 s in
// all, and the dial takes 1 + 2 + 1 = 4 s. Both match kBakeSeconds, so changing one means changing
// the others.
constexpr double kShowSeconds = 0.5, kFillSeconds = 0.3, kMoveSeconds = 1, kDoorSeconds = 0.5, kBakeSeconds = 4;
constexpr double kBlinkSeconds = 0.5, kDialSeconds = 1, kDialHold = 2, kPourSeconds = 1.8;
constexpr int kBlinks = 4;
constexpr float kAsideX = 200, kMiddleX = 512, kAsideScale = 0.5f, kOvenAt = 200, kOffLeft = -1024, kOffRight = 1024;
// The two door values are vertical scales. The negative one mirrors the door across its anchor and
// leaves it a seventh of its shut height.
constexpr float kDoorShut = 0.7f, kDoorOpen = -0.1f, kDialHot = 180;
const Vec2 kCarry{-0.3f, 0.3f}, kBlower{-0.39f, 0.3f};
// The blower is held at its handle and shrinks in the hand: it is a big tool over a small base.
const WorkshopTool kBlowerTool{.pick = "tool/hongganji", .work = kBlower, .ownAnchor = true, .scale = 0.8f};
// Named once because the loop is stopped by the same name it was started with.
constexpr const char* kBakeLoop = "ygt_5/kaoxiang.mp3";

// The door lying open is a thin strip under the chamber, yet a player takes the opening it closes over for the door
// too: a touch where the shut door stands presses it, open or shut.
bool onDoor(const WorkshopView&, Node* door, Vec2 point) {
    Node* oven = door->getParent();
    if (!oven) return false;
    // Measured with the shut scale instead of the door's present one, so the area stays the same
    // while the door lies open.
    Size size = door->getContentSize() * kDoorShut;
    Vec2 hinge = door->getPosition(), anchor = door->getAnchorPoint();
    // The door's position is where its anchor sits, so the corner lies back from it by the
    // anchor's share of the size: 280 wide with anchor x 0.5 starts 140 to the left.
    Rect shut(hinge.x - anchor.x * size.width, hinge.y - anchor.y * size.height, size.width, size.height);
    // The rectangle is in the oven's space, as the door's position is, so the touch has to be
    // brought there too; this also keeps it right wherever the oven has slid.
    return shut.containsPoint(oven->convertToNodeSpace(point));
}

// The three door presses differ only in the step that follows, which plays the swing.
PressButton door(int next) {
    return {.button = "kaoxiang/men", .sound = "ygt_5/kaiguan.mp3", .next = next, .reach = &onDoor};
}

void showAll(Node* parent, bool shown) {
    if (parent)
        for (const auto& child : parent->getChildren()) child->setVisible(shown);
}

// Shown at opacity 0, fading in over `seconds`.
void fadeIn(Node* node, double seconds) {
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(FadeTo::create(seconds, 255).get());
}

}  // namespace

const JewelleryKind& XiongZhenView::kind() const { return *jewelleryKind(5); }

const StepTable& XiongZhenView::steps() const {
    // Built on the first call and shared by all views of this class, so the entries hold member
    // pointers and no particular view. It lasts until the program ends, which the timers that
    // point back into a step rely on.
    static const StepTable table{
        {XIONGZHEN_PICK_BASE, OpenPicker<XiongZhenDiZuoView>{.next = XIONGZHEN_SHOW_BASE}},
        {XIONGZHEN_SHOW_BASE, OwnStep<V>{.onEnter = &V::showBase}},
        {XIONGZHEN_PICK_COLOUR, OpenPicker<XiongZhenYanSeView>{.next = XIONGZHEN_FILL_SLOT}},
        {XIONGZHEN_FILL_SLOT, OwnStep<V>{.onEnter = &V::fillSlot}},
        {XIONGZHEN_CONFIRM_COLOURS,
         EnterFirst<V, PressButton>{
             {.button = "di/ok", .guide = false, .sound = "doudou.mp3", .next = XIONGZHEN_OVEN_IN}, &V::showOk}},
        {XIONGZHEN_OVEN_IN,
         EnterFirst<V, Slides>{{.slides = {{.node = "kaoxiang", .x = kOvenAt, .y = 0, .from = kOffLeft},
                                           {.node = "di", .x = kOffRight, .y = 0, .hide = true}},
                                .seconds = kMoveSeconds,
                                .next = XIONGZHEN_OPEN_DOOR},
                               &V::baseAside}},
        {XIONGZHEN_OPEN_DOOR, door(XIONGZHEN_DOOR_OPENING)},
        {XIONGZHEN_DOOR_OPENING, OwnStep<V>{.onEnter = &V::doorOpens}},
        {XIONGZHEN_LOAD_OVEN, OwnStep<V>{.onEnter = &V::guideIntoOven,
                                         .tool = {"dizuo/*", "", "", kCarry},
                                         .onWorks = &V::intoOven,
                                         .onReleased = &V::loadedLetGo}},
        {XIONGZHEN_CLOSE_DOOR, door(XIONGZHEN_DOOR_CLOSING)},
        {XIONGZHEN_DOOR_CLOSING, OwnStep<V>{.onEnter = &V::doorCloses}},
        {XIONGZHEN_OVEN_READY, Slides{.slides = {{.node = "kaoxiang", .x = kOvenAt, .y = 0, .seconds = kDoorSeconds}},
                                      .seconds = kDoorSeconds,
                                      .next = XIONGZHEN_BAKE}},
        {XIONGZHEN_BAKE, OwnStep<V>{.onEnter = &V::bake}},
        {XIONGZHEN_OPEN_DOOR_AGAIN, door(XIONGZHEN_DOOR_STEAM)},
        {XIONGZHEN_DOOR_STEAM, OwnStep<V>{.onEnter = &V::steamOut}},
        {XIONGZHEN_UNLOAD_OVEN,
         OwnStep<V>{.onEnter = &V::guideOutOfOven,
                    .tool = {.pick = "kaoxiang/dizuo/*", .work = kCarry, .scaleOf = "kaoxiang/dizuo"},
                    .onWorks = &V::outOfOven,
                    .onReleased = &V::unloadedLetGo}},
        {XIONGZHEN_OVEN_OUT,
         EnterFirst<V, Slides>{{.slides = {{.node = "kaoxiang", .x = kOffRight, .y = 0, .hide = true}},
                                .seconds = kMoveSeconds,
                                .next = XIONGZHEN_COOL},
                               &V::baseToMiddle}},
        {XIONGZHEN_COOL, DragOnto{.tool = {.pick = "tool/shui", .work = workshop::kJugSpout, .hold = workshop::kJugHandle},
                                  .target = "dizuo/*",
                                  .advance = Advance::AtOnce,
                                  .next = XIONGZHEN_QUENCH}},
        {XIONGZHEN_QUENCH,
         EnterFirst<V, Pouring>{{.animation = "ygt_csb/5_daoshui_animate.csb",
                                 .loop = "daoshui.mp3",
                                 .seconds = kPourSeconds,
                                 .next = XIONGZHEN_DRY},
                                &V::quench}},
        {XIONGZHEN_DRY,
         EnterFirst<V, BlowDrops>{{.tool = kBlowerTool,
                                   .drops = "shui",
                                   .gauge = "jindu",
                                   .loop = "chuifengji.mp3",
                                   .riding = {.file = "particle/huazhuang/chuifengji.plist",
                                              .position = {0, 0.8f},
                                              .rotation = -90,
                                              .share = true},
                                   .next = XIONGZHEN_POLISH},
                                  &V::showDrops}},
        {XIONGZHEN_POLISH,
         RubAway{.tool = {"tool/shazhi", "", "", workshop::kSanderMiddle},
                 .layers = {{"dizuo/*/hui"}},
                 .perMove = 5,
                 .burst = Burst::Large,
                 .gauge = "jindu",
                 .rubSound = "shua.mp3",
                 .rubSoundGap = 0.3f,
                 .riding = {.file = "ygt_3/shazhidamo.plist", .position = {0.5f, 0.5f}, .share = true, .z = -1},
                 .next = XIONGZHEN_DONE}},
        {XIONGZHEN_DONE, EnterFirst<V, Finish>{{.piece = "dizuo/*", .particle = nullptr}, &V::finish}},
    };
    return table;
}

Color3B XiongZhenView::colourOf(int colour) {
    // Numbers count from 1: colour 1 reads entry 0, colour 7 entry 6, while 0 or 8 falls to entry
    // 7.
    return colour >= 1 && colour <= kColourCount ? kColours[colour - 1] : kColours[kColourCount];
}

void XiongZhenView::addYanSe(Node* node, int colour) {
    if (node) node->setColor(colourOf(colour));
}

// Base 2, colour 3 and slot 1 give "ygt_5/2/ygt_kaohao3_1.png".
std::string XiongZhenView::bakedPicture(int base, int colour, int slot) {
    return "ygt_5/" + std::to_string(base) + "/ygt_kaohao" + std::to_string(colour) + "_" + std::to_string(slot) +
           ".png";
}

void XiongZhenView::setUpScene() {
    showAll(part("tool"), false);
    if (Node* ok = part("di/ok")) ok->setVisible(false);
    if (Node* tray = part("dizuo"))
        for (const auto& base : tray->getChildren()) {
            base->setVisible(false);
            // The slots are made transparent, not hidden, because fillSlot takes any opacity below
            // 255 as a slot without colour.
            if (Node* slots = base->getChildByName("yanse"))
                for (const auto& slot : slots->getChildren()) slot->setOpacity(0);
            for (const char* hidden : {"kao", "hui"})
                if (Node* node = base->getChildByName(hidden)) node->setVisible(false);
        }
    for (const char* hidden : {"kaoxiang", "kaoxiang/dizuo", "kaoxiang/gongzuo", "shui", "reqi", "jindu"})
        if (Node* node = part(hidden)) node->setVisible(false);
    workshop::startDripping(part("shui"));
}

// Goes by visibility alone. A base whose twin is in the oven still counts, since intoOven lowers
// its opacity and leaves it visible. The walk does not stop early: `each` runs for every visible
// base.
template <typename Each>
void XiongZhenView::eachShownBase(Each each) const {
    if (Node* tray = part("dizuo"))
        for (const auto& base : tray->getChildren())
            if (base->isVisible()) each(base.get());
}

// Null when the oven tray or a child with this tag is missing, so callers have to check.
Node* XiongZhenView::ovenCopyOf(int tag) const {
    Node* inside = part("kaoxiang/dizuo");
    return inside ? inside->getChildByTag(tag) : nullptr;
}

// --- colouring -------------------------------------------------------------------------------

void XiongZhenView::showBase() {
    int chosen = getChoice("base");
    // Only shows the match; the other bases stay hidden because setUpScene hid them.
    if (Node* tray = part("dizuo"))
        for (const auto& base : tray->getChildren())
            if (base->getTag() == chosen) base->setVisible(true);
    // The copies are made ready here although their parent stays hidden until the base is dropped
    // into the oven.
    if (Node* inside = part("kaoxiang/dizuo"))
        for (const auto& copy : inside->getChildren()) {
            copy->setVisible(copy->getTag() == chosen);
            // In the copy the baked layers are hidden one by one, as bake() fades in each of them;
            // on the tray the whole "kao" node is hidden instead.
            showAll(copy->getChildByName("kao"), false);
            if (Node* film = copy->getChildByName("hui")) film->setVisible(false);
        }
    after(kShowSeconds, [this] { changeStep(XIONGZHEN_PICK_COLOUR); });
}

// The next empty slot takes the colour just chosen, in the base and in the oven's copy of it; once every slot is
// full the "ok" comes, otherwise the colour picker opens again.
void XiongZhenView::fillSlot() {
    int colour = getChoice("colour");
    eachShownBase([&](Node* base) {
        Node* slots = base->getChildByName("yanse");
        if (!slots) return;
        for (const auto& slot : slots->getChildren()) {
            if (slot->getOpacity() == 255) continue;
            // An action still running could move the opacity away from 255, and the slot would
            // then read as empty again.
            slot->stopAllActions();
            slot->setOpacity(255);
            ParManager::getInstance()->addWanChengXiaoParticle(slot.get(), true);
            addYanSe(slot.get(), colour);
            std::string baked = bakedPicture(base->getTag(), colour, slot->getTag());
            Node* copy = ovenCopyOf(base->getTag());
            // The tray base has its colour already, so only the copy's matching slot is tinted
            // here. The baked picture goes to the layer with the slot's tag in both, for the copy
            // shows it during the bake and the base after it.
            for (Node* piece : {base, copy}) {
                if (!piece) continue;
                if (Node* copySlots = piece->getChildByName("yanse"); copySlots && piece == copy)
                    if (Node* same = copySlots->getChildByTag(slot->getTag())) addYanSe(same, colour);
                if (Node* layers = piece->getChildByName("kao"))
                    for (const auto& layer : layers->getChildren())
                        if (layer->getTag() == slot->getTag()) setPicture(layer.get(), baked);
            }
            // One chosen colour fills one slot; without this it would spread to the remaining
            // empty ones.
            break;
        }
    });
    // Checked afresh after the pause. With three slots, the second colour leaves one at 0 and the
    // picker opens again; after the third all read 255 and the "ok" follows.
    after(kFillSeconds, [this] {
        bool full = true;
        eachShownBase([&](Node* base) {
            if (Node* slots = base->getChildByName("yanse"))
                for (const auto& slot : slots->getChildren()) full = full && slot->getOpacity() == 255;
        });
        changeStep(full ? XIONGZHEN_CONFIRM_COLOURS : XIONGZHEN_PICK_COLOUR);
    });
}

void XiongZhenView::showOk() {
    if (Node* ok = part("di/ok")) {
        ok->setVisible(true);
        ParManager::getInstance()->addChuXianParticle(ok);
    }
}

// --- the oven ----------------------------------------------------------------------------------

void XiongZhenView::baseAside() {
    // Moving and shrinking run side by side and last kMoveSeconds, the same as the step's slides,
    // so the base is in place as the oven arrives. The height is kept.
    eachShownBase([](Node* base) {
        base->runAction(Spawn::create(MoveTo::create(kMoveSeconds, Vec2(kAsideX, base->getPositionY())),
                                      ScaleTo::create(kMoveSeconds, kAsideScale))
                            .get());
    });
}

void XiongZhenView::swingDoor(float scaleY, int next) {
    Node* door = part("kaoxiang/men");
    if (!door) return;
    // The step change sits at the end of the door's own sequence, so the next step starts when the
    // door has stopped. The width is given the same scale in both directions.
    door->runAction(Sequence::create(ScaleTo::create(kDoorSeconds, kDoorShut, scaleY),
                                     CallFunc::create([this, next] { changeStep(next); }))
                        .get());
}

void XiongZhenView::doorOpens() { swingDoor(kDoorOpen, XIONGZHEN_LOAD_OVEN); }

void XiongZhenView::doorCloses() { swingDoor(kDoorShut, XIONGZHEN_OVEN_READY); }

void XiongZhenView::guideIntoOven() {
    Node* oven = part("kaoxiang");
    // The guide needs a node to point at and takes the oven's first child; front() may not be
    // called on an empty list, hence the test.
    if (oven && !oven->getChildren().empty())
        HeadManager::getInstance()->addMoveHead(part("dizuo/*"), oven->getChildren().front().get());
}

// The base is not used up on its way in: it waits at its place, all but invisible, and comes back in step 16.
void XiongZhenView::intoOven(Vec2 point) {
    Node* oven = part("kaoxiang");
    if (!oven) return;
    bool inside = false;
    // Touching any one child of the oven is enough, so the player need not hit the chamber
    // exactly.
    for (const auto& child : oven->getChildren()) inside = inside || getIsClickNode(child.get(), point);
    if (!inside) return;
    // Lowering the opacity instead of hiding keeps the base within reach of eachShownBase, which
    // later moves it back to the middle.
    if (Node* base = getDropNode()) base->setOpacity(workshop::kEmptySlot);
    // This is the mark that loadedLetGo reads through dropDone.
    if (Sprite* image = getDropingView()) image->setVisible(false);
    HeadManager::getInstance()->removeMoveHead();
    // From here the oven's copy, coloured slot by slot along with the base, stands in for it.
    if (Node* copies = part("kaoxiang/dizuo")) copies->setVisible(true);
}

void XiongZhenView::loadedLetGo() {
    // The step changes at the release and not during the drag. Let go anywhere else, the picture
    // is still visible and the step goes on waiting.
    if (workshop::dropDone(*this)) changeStep(XIONGZHEN_CLOSE_DOOR);
}

void XiongZhenView::bake() {
    // Layers and film take the whole bake to appear, so they reach full opacity as the timer below
    // ends it.
    if (Node* copy = part("kaoxiang/dizuo/*")) {
        if (Node* layers = copy->getChildByName("kao"))
            for (const auto& layer : layers->getChildren()) fadeIn(layer.get(), kBakeSeconds);
        if (Node* film = copy->getChildByName("hui")) fadeIn(film, kBakeSeconds);
    }
    if (Node* light = part("kaoxiang/gongzuo")) {
        light->setVisible(true);
        light->setOpacity(1);
        // Each round ends on the fade to 0, so the lamp is dark when the baking is over.
        light->runAction(Repeat::create(Sequence::create(FadeTo::create(kBlinkSeconds, 255),
                                                         FadeTo::create(kBlinkSeconds, 0))
                                            .get(),
                                        kBlinks)
                             .get());
    }
    // RotateTo takes absolute angles, so the second turn brings the dial back to 0 from wherever
    // the first left it.
    if (Node* dial = part("kaoxiang/wendu"))
        dial->runAction(Sequence::create(RotateTo::create(kDialSeconds, kDialHot), DelayTime::create(kDialHold),
                                         RotateTo::create(kDialSeconds, 0))
                            .get());
    SoundManager::getInstance()->playLoopEffect(kBakeLoop);
    after(kBakeSeconds, [this] {
        // The loop has no end of its own and is stopped before the machine moves on, or it would
        // play into the next steps.
        SoundManager::getInstance()->stopLoopEffect(kBakeLoop);
        changeStep(XIONGZHEN_OPEN_DOOR_AGAIN);
    });
}

void XiongZhenView::steamOut() {
    ParManager::getInstance()->addParticle("ygt_5/wuqi.plist", part("kaoxiang/gongzuo"));
    // The same swing as the first opening, but leading on to taking the piece out.
    swingDoor(kDoorOpen, XIONGZHEN_UNLOAD_OVEN);
}

// The way in reversed: from the oven's copy to the faint base waiting on the tray.
void XiongZhenView::guideOutOfOven() { HeadManager::getInstance()->addMoveHead(part("kaoxiang/dizuo/*"), part("dizuo/*")); }

void XiongZhenView::outOfOven(Vec2 point) {
    Node* base = part("dizuo/*");
    // The target is the base itself, which has stood at kAsideX since baseAside.
    if (!base || !getIsClickNode(base, point)) return;
    // The carried copy is used up (the one in the oven hides while it is carried, so no path finds it).
    workshop::useUp(getDropNode());
    if (Sprite* image = getDropingView()) image->setVisible(false);
    HeadManager::getInstance()->removeMoveHead();
    base->setOpacity(255);
    // Showing the parent node is enough here, because fillSlot has already put the baked pictures
    // on its layers. The film shown with them is the layer the sandpaper step wears away.
    for (const char* baked : {"kao", "hui"})
        if (Node* node = base->getChildByName(baked)) node->setVisible(true);
}

void XiongZhenView::unloadedLetGo() {
    // The same sign as on the way in: outOfOven hid the carried picture, so this release ends the
    // step.
    if (workshop::dropDone(*this)) changeStep(XIONGZHEN_OVEN_OUT);
}

void XiongZhenView::baseToMiddle() {
    // Undoes baseAside: back to the middle at full scale, in the same time the oven takes to
    // leave.
    eachShownBase([](Node* base) {
        base->runAction(Spawn::create(MoveTo::create(kMoveSeconds, Vec2(kMiddleX, base->getPositionY())),
                                      ScaleTo::create(kMoveSeconds, 1))
                            .get());
    });
    // The steam does not travel with the base, so it is shown only once the base has arrived.
    after(kMoveSeconds, [this] {
        if (Node* steam = part("reqi")) steam->setVisible(true);
    });
}

// --- cooling, drying, sanding ------------------------------------------------------------------

void XiongZhenView::quench() {
    // The cast gives null for a missing node or one that is no particle system, and then nothing
    // is stopped.
    if (auto* steam = dynamic_cast<ParticleSystem*>(part("reqi"))) steam->stopSystem();
}

void XiongZhenView::showDrops() {
    // Hidden since setUpScene, the drops show as the blower step begins.
    if (Node* drops = part("shui")) drops->setVisible(true);
}

void XiongZhenView::finish() {
    // The blower and the sandpaper steps both name this gauge, so it is put away here, after the
    // last of them.
    workshop::hideGauge(*this, "jindu");
    eachShownBase([](Node* base) { workshop::burst(base, Burst::Large); });
}

// The chosen base; were several shown, the last of them.
void XiongZhenView::savePiece() {
    Node* piece = nullptr;
    eachShownBase([&](Node* base) { piece = base; });
    // With no base visible, `piece` is still null and is passed on like that.
    workshop::savePieceForPackaging(this, piece);
}

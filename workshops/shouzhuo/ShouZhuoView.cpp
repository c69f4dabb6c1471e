/*
 * Runs the bracelet workshop as a table of numbered steps, most of them ready-made step types
 * filled in with node paths, offsets and the number of the step that follows. Where a step needs
 * more than that, the table names a method of this view to run on entry, on a drop or on release.
 * State passes between steps through the scene nodes themselves: visibility, opacity and scale
 * tell what is filled, lifted or melted, so a method often relies on what an earlier step left
 * behind. The choice kept as "mould" ties the later half together, selecting the mould shown, the
 * cast that is filled and the pictures on the stand.
 */
#include "workshops/shouzhuo/ShouZhuoView.h"

#include <string>

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/HeadManager.h"
#include "kit/ParManager.h"
#include "kit/pickers/Pickers.h"
#include "state/SoundManager.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/SharedTools.h"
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

using V = ShouZhuoView;

// Durations shared by things that must end together. kMeltSeconds times both fades, the burning
// sound and the length of the melt step; kPourSeconds times the pour animations and the fade of
// the glass in the mould. kSandSeconds equals kPourSeconds, so the sand in the basin is full grown
// as its pour ends; change one and the other should follow.
constexpr double kCrushSeconds = 2, kMeltSeconds = 2, kPourSeconds = 1.5, kSandSeconds = 1.5;
// Swing of the crusher's head to either side of its resting x, so 10 units from end to end.
constexpr float kShake = 5;
// Given in the space of the UI node; crush converts it to world space before placing the spray.
const Vec2 kSandSprayAt{506, 169};  // under the crusher's chute, in the work area
constexpr float kSandSprayScale = 0.14f, kSteamScale = 0.5f;
// Each tool works at the end its picture shows (pictures/bracelet/): the pebbles at their middle, the plate at
// the lip it tips from, the flask at its mouth, the basin at its left lip, the tweezers at their tips. The tall
// and wide ones are held where a hand holds them (the flask by its bulb, the basin by its right handle, the
// tweezers halfway up), so the finger stays near the working end and well above the screen's bottom edge.
const Vec2 kStoneWork{-0.3f, 0.3f}, kPlateLip{-0.74f, 0.46f}, kDryerWork{-0.3f, 0};
const Vec2 kFlaskBulb{0.5f, 0.33f}, kFlaskMouth{0, 0.63f};
const Vec2 kBasinHandle{0.95f, 0.69f}, kBasinLip{-0.83f, 0.11f};
const Vec2 kTweezersHold{0.57f, 0.52f}, kTweezersTips{-0.27f, 0.45f};
// A vessel's mouth need only come within half this of what it pours into (design units).
constexpr float kPourReach = 100;
// Every mould's cast stands in the one place, so the first one's tells where the pours over a cast were drawn.
constexpr const char* kAnyCast = "moju/1/ye";
// Node offsets, not screen positions: 1024 to either side is the parked place that stations slide
// in from or out to. When the mould comes in it stops at -200 while the basin moves from 0 to 300,
// leaving 500 units between the two for the drag.
constexpr float kOffLeft = -1024, kOffRight = 1024, kStationIn = -200, kStationAside = 300, kStandIn = 300;

// A drag of a vessel or pebbles onto what takes them: it moves on the moment it lands.
DragOnto pourOnto(const char* vessel, Vec2 mouth, Vec2 hold, const char* target, int next) {
    // Used for plate to flask and flask to basin, whose targets are fixed paths. The basin and the
    // jug have steps of their own, because their target depends on the mould chosen at run time.
    // `mouth` and `hold` are both Vec2, so swapping them still compiles; an empty `hold` passes a
    // zero vector, as for the plate.
    return {.tool = {.pick = vessel, .work = mouth, .hold = hold},
            .target = target,
            .advance = Advance::AtOnce,
            .bring = false,
            .reach = kPourReach,
            .guide = true,
            .shadow = true,
            .next = next};
}

// `onto` is the node the animation is placed by, and `next` follows after kPourSeconds. Methods
// that run alongside a pour can therefore time their fades with the same constant.
Pouring pour(const char* animation, const char* onto, const char* loop, int next) {
    return {.animation = animation, .onto = onto, .loop = loop, .seconds = kPourSeconds, .next = next};
}

}  // namespace

// The result is dereferenced unchecked, so entry 3 has to exist in the table of kinds.
const JewelleryKind& ShouZhuoView::kind() const { return *jewelleryKind(3); }

// Rows refer to this view by member pointers and node paths, never by an instance, which is what
// allows one static table for every view of this type. In the sieve step the flask moves to 750 in
// the first half second, carrying the sieve as its child; the sieve's own move is delayed by that
// same 0.5 s, then takes it 500 further and hides it. Drying and polishing share the gauge
// "jindu", which finish puts away.
const StepTable& ShouZhuoView::steps() const {
    static const StepTable table{
        {SHOUZHUO_STONES_IN,
         Slides{.slides = {{.node = "shitou", .by = true, .from = kOffLeft}}, .shadowsAfter = {"shitou"},
                .next = SHOUZHUO_LOAD_CRUSHER}},
        {SHOUZHUO_LOAD_CRUSHER,
         DragOnto{.tool = {"shitou", "", "", kStoneWork}, .target = "sui/tou/shitou", .landsOver = "sui/tou",
                  .advance = Advance::AtOnce,
                  .bring = false, .fill = true, .settle = Settle::FallIn, .landSound = "daojuchuxian.mp3",
                  .guide = true, .shadow = true, .next = SHOUZHUO_START_CRUSHER}},
        {SHOUZHUO_START_CRUSHER, PressButton{.button = "sui/kai", .next = SHOUZHUO_CRUSH}},
        {SHOUZHUO_CRUSH, OwnStep<V>{.onEnter = &V::crush}},
        {SHOUZHUO_STOP_CRUSHER, PressButton{.button = "sui/guan", .next = SHOUZHUO_FLASK_IN}},
        {SHOUZHUO_FLASK_IN,
         EnterFirst<V, Slides>{{.slides = {{.node = "sui", .x = kOffRight, .y = 0},
                                           {.node = "panzi", .x = 300, .by = true, .shadow = true},
                                           {.node = "shaoping", .x = 500, .from = kOffLeft}},
                                .shadowsAfter = {"shaoping"},
                                .next = SHOUZHUO_SAND_TO_FLASK},
                               &V::stopCrusher}},
        {SHOUZHUO_SAND_TO_FLASK, pourOnto("panzi", kPlateLip, {}, "shaoping", SHOUZHUO_POUR_SAND)},
        {SHOUZHUO_POUR_SAND,
         EnterFirst<V, Pouring>{pour("ygt_csb/3_daosha_animate.csb", "shaoping", "daotang.mp3", SHOUZHUO_SIEVE), &V::hideFlask}},
        {SHOUZHUO_SIEVE,
         EnterFirst<V, Slides>{{.slides = {{.node = "shaoping", .x = 750, .seconds = 0.5, .shadow = true},
                                           {.node = "shaoping/shaizi", .x = 500, .by = true, .seconds = 0.5,
                                            .delay = 0.5, .hide = true},
                                           {.node = "shao", .x = kStationIn, .y = 0, .from = kOffLeft}},
                                .next = SHOUZHUO_FLASK_TO_BASIN},
                               &V::showSievedSand}},
        {SHOUZHUO_FLASK_TO_BASIN, pourOnto("shaoping", kFlaskMouth, kFlaskBulb, "shao/pen", SHOUZHUO_POUR_FINE_SAND)},
        {SHOUZHUO_POUR_FINE_SAND,
         EnterFirst<V, Pouring>{pour("ygt_csb/3_daoxisha_animate.csb", "shao/pen", "daotang.mp3", SHOUZHUO_MELT),
                                &V::sandIntoBasin}},
        {SHOUZHUO_MELT,
         EnterFirst<V, Slides>{{.slides = {{.node = "shao", .x = 0, .y = 0, .seconds = 0.5}},
                                .seconds = kMeltSeconds,
                                .next = SHOUZHUO_PICK_MOULD},
                               &V::melt}},
        {SHOUZHUO_PICK_MOULD, OpenPicker<ShouZhuoMoJuView>{.next = SHOUZHUO_MOULD_IN}},
        {SHOUZHUO_MOULD_IN,
         EnterFirst<V, Slides>{{.slides = {{.node = "moju", .x = kStationIn, .y = 0, .from = kOffLeft},
                                           {.node = "shao", .x = kStationAside, .y = 0}},
                                .next = SHOUZHUO_POUR_GLASS},
                               &V::showChosenMould}},
        {SHOUZHUO_POUR_GLASS, OwnStep<V>{.onEnter = &V::guideToMould,
                                         .tool = {.pick = "shao/pen", .work = kBasinLip, .hold = kBasinHandle},
                                         .onPicked = &V::hideHaze,
                                         .onWorks = &V::pourIntoMould,
                                         .onReleased = &V::hazeBackUnlessPoured}},
        {SHOUZHUO_FILL_MOULD,
         EnterFirst<V, Pouring>{pour("ygt_csb/3_daomoju_animate.csb", kAnyCast, "daoyinliao.mp3", SHOUZHUO_MOULD_CENTRE),
                                &V::fillChosenMould}},
        {SHOUZHUO_MOULD_CENTRE, Slides{.slides = {{.node = "moju", .x = 0, .y = 0},
                                                  {.node = "shao", .x = kOffRight, .y = 0, .hide = true}},
                                       .next = SHOUZHUO_COOL}},
        {SHOUZHUO_COOL, OwnStep<V>{.onEnter = &V::bringJug,
                                   .tool = {.pick = "tool/shui", .work = workshop::kJugSpout, .hold = workshop::kJugHandle},
                                   .onWorks = &V::waterOntoMould,
                                   .onHint = &V::chosenCast}},
        {SHOUZHUO_QUENCH,
         EnterFirst<V, Pouring>{pour("ygt_csb/3_daoshui_animate.csb", kAnyCast, "daoshui.mp3", SHOUZHUO_STAND_IN), &V::quench}},
        {SHOUZHUO_STAND_IN,
         EnterFirst<V, Slides>{{.slides = {{.node = "moju", .x = 200, .y = 0, .seconds = 0.5},
                                           {.node = "tai", .x = kStandIn, .from = kOffLeft}},
                                .next = SHOUZHUO_UNMOULD},
                               &V::dressStand}},
        {SHOUZHUO_UNMOULD, OwnStep<V>{.onEnter = &V::bringTweezers,
                                      .tool = {.pick = "tool/niezi", .work = kTweezersTips, .hold = kTweezersHold},
                                      .onWorks = &V::tweeze,
                                      .onReleased = &V::tweezersLetGo,
                                      .onHint = &V::chosenCast,
                                      .onHintThen = &V::braceletPlace}},
        {SHOUZHUO_TO_STAND, Slides{.slides = {{.node = "tai", .x = 512, .seconds = 0.5},
                                              {.node = "moju", .x = kOffRight, .y = 0, .hide = true}},
                                   .next = SHOUZHUO_DRY}},
        {SHOUZHUO_DRY,
         BlowDrops{.tool = {"tool/chuifengji", "", "", kDryerWork, true},
                   .drops = "tai/shui",
                   .gauge = "jindu",
                   .loop = "chuifengji.mp3",
                   .riding = {.file = "particle/huazhuang/chuifengji.plist", .position = {0.08f, 0.92f},
                              .rotation = -120, .share = true},
                   .next = SHOUZHUO_POLISH}},
        {SHOUZHUO_POLISH,
         RubAway{.tool = {"tool/shazhi", "", "", workshop::kSanderMiddle},
                 .layers = {{"tai/hui"}},
                 .perMove = 5,
                 .burst = Burst::Small,
                 .gauge = "jindu",
                 .loop = "shua.mp3",
                 .riding = {.file = "ygt_3/shazhidamo.plist", .position = {0.5f, 0.5f}, .share = true, .z = -1},
                 .next = SHOUZHUO_DONE}},
        {SHOUZHUO_DONE, EnterFirst<V, Finish>{{.piece = "tai", .particle = nullptr}, &V::finish}},
    };
    // Built on the first call and returned by reference from then on, so nothing that differs from
    // one visit to the next may be stored in it.
    return table;
}

void ShouZhuoView::setUpScene() {
    // Tools start hidden; the steps that use one bring it in by its path.
    if (Node* tools = part("tool"))
        for (const auto& tool : tools->getChildren()) tool->setVisible(false);
    // Each of these is shown again by a later step, so a node added here needs a step that reveals
    // it. The last three wait for tweeze, which shows them once the bracelet is on the stand.
    for (const char* hidden : {"shitou", "shaoping", "shaoping/sha", "shaoping/shaizi/sha", "shao", "shao/pen/ye",
                               "shao/pen/sha", "shao/reqi", "moju", "jindu", "tai", "tai/shouzhuo_yingzi", "tai/shui",
                               "tai/hui"})
        if (Node* node = part(hidden)) node->setVisible(false);
    // Both slide in from the left, and their steps name them in shadowsAfter, so the shadows stay
    // off until then.
    for (const char* movable : {"shitou", "shaoping"})
        if (Node* shadow = getYingZi(part(movable))) shadow->setVisible(false);
    // These places stay visible nodes and are marked empty by opacity alone. The pebbles' place is
    // filled by the drop step, the plate's sand by crush and the bracelet by tweeze, the last two
    // by setting opacity 255.
    for (const char* empty : {"sui/tou/shitou", "panzi/sha", "tai/shouzhuo"})
        if (Node* node = part(empty)) node->setOpacity(workshop::kEmptySlot);
    // Started while the drops are still hidden; tweeze merely makes them visible and the drying
    // step then works on the same node.
    workshop::startDripping(part("tai/shui"));
}

// --- the crusher ---------------------------------------------------------------------------

void ShouZhuoView::crush() {
    if (Node* start = part("sui/kai")) start->setVisible(false);
    Node* head = part("sui/tou");
    if (head) {
        // The resting place is read once and every move aims at an absolute point, so the shaking
        // cannot drift. From x = 100 the head goes to 95, 105 and back to 100, one round in 0.4 s.
        float x = head->getPositionX(), y = head->getPositionY();
        auto shake = RepeatForever::create(Sequence::create(MoveTo::create(0.1, Vec2(x - kShake, y)),
                                                            MoveTo::create(0.2, Vec2(x + kShake, y)),
                                                            MoveTo::create(0.1, Vec2(x, y)))
                                               .get());
        // The shake repeats without end and outlasts the grinding: stopCrusher finds it by this
        // tag once the stop button has been pressed.
        shake->setTag(kShakeTag);
        head->runAction(shake.get());
        // Held weakly, since the head owns the particles. The callback below fetches them again
        // and copes with their being gone.
        crushingBits_ = static_cast<Node*>(ParManager::getInstance()->addNodeParticle("ygt_3/suijinlizi.plist", head));
    }
    // Only the height goes to 0, so the pebbles sink flat at full width while the sand grows over
    // the same 2 seconds.
    if (Node* stones = part("sui/tou/shitou")) stones->runAction(ScaleTo::create(kCrushSeconds, 1, 0).get());
    SoundManager* sound = SoundManager::getInstance();
    // Both loops run until they are stopped by the same file names in the callback at the end of
    // the grinding.
    sound->playLoopEffect("ygt_3/suishi.mp3");
    sound->playLoopEffect("ygt_3/shazi.mp3");
    if (Node* ui = getUINode())
        if (ParticleSystem* spray = ParManager::getInstance()->addParticle("ygt_3/safen.plist",
                                                                             ui->convertToWorldSpace(kSandSprayAt)))
            spray->setScale(kSandSprayScale);
    // The sand's growth is also the clock of this step: the callback that ends the sounds and
    // moves on to the stop button hangs on its action.
    Node* sand = part("panzi/sha");
    if (!sand) return;
    // Lifts the sand from the empty-slot opacity; the scale of 0 set right after keeps it from
    // appearing at full size before it grows.
    sand->setOpacity(255);
    sand->setScale(0);
    sand->runAction(Sequence::create(ScaleTo::create(kCrushSeconds, 1), CallFunc::create([this] {
                                         SoundManager::getInstance()->stopLoopEffect("ygt_3/suishi.mp3");
                                         SoundManager::getInstance()->stopLoopEffect("ygt_3/shazi.mp3");
                                         // Grinding is over here, though the head goes on shaking
                                         // until the crusher is switched off.
                                         if (Node* bits = crushingBits_.get()) bits->removeFromParent();
                                         changeStep(SHOUZHUO_STOP_CRUSHER);
                                     }))
                        .get());
}

void ShouZhuoView::stopCrusher() {
    SoundManager::getInstance()->playAddTool();
    // The crusher slides out in this same step, so its shake has to end before that move begins.
    if (Node* head = part("sui/tou")) head->stopActionByTag(kShakeTag);
    if (Node* sieved = part("shaoping/shaizi/sha")) sieved->setOpacity(0);
}

// --- sand, flask and basin -----------------------------------------------------------------

void ShouZhuoView::hideFlask() {
    // The flask stays out of sight while the pour animation plays in its place; showSievedSand
    // brings it back in the next step.
    if (Node* flask = part("shaoping")) flask->setVisible(false);
}

void ShouZhuoView::showSievedSand() {
    for (const char* shown : {"shaoping", "shaoping/sha", "shaoping/shaizi/sha"})
        if (Node* node = part(shown)) node->setVisible(true);
}

void ShouZhuoView::sandIntoBasin() {
    // Scaled to 0 before growing, so the sand builds up during the 1.5 s of the pour instead of
    // appearing at once.
    if (Node* sand = part("shao/pen/sha")) {
        sand->setVisible(true);
        sand->setScale(0);
        sand->runAction(ScaleTo::create(kSandSeconds, 1).get());
    }
}

void ShouZhuoView::melt() {
    // Sand and glass cross-fade over the same 2 seconds. The sand node is left visible at opacity
    // 0.
    if (Node* sand = part("shao/pen/sha")) sand->runAction(FadeTo::create(kMeltSeconds, 0).get());
    if (Node* haze = part("shao/reqi")) haze->setVisible(true);
    if (Node* glass = part("shao/pen/ye")) {
        glass->setVisible(true);
        // Without this the glass would show at its former opacity for a moment before fading in.
        glass->setOpacity(0);
        glass->runAction(FadeTo::create(kMeltSeconds, 255).get());
    }
    SoundManager::getInstance()->playLoopEffect("ygt_2/ranshao.mp3");
    // The step lasts kMeltSeconds too, so the burning sound ends as the mould picker is due. The
    // callback captures nothing and does not depend on the view.
    after(kMeltSeconds, [] { SoundManager::getInstance()->stopLoopEffect("ygt_2/ranshao.mp3"); });
}

// --- the mould -----------------------------------------------------------------------------------

template <typename Each>
void ShouZhuoView::eachShownMould(Each each) const {
    // Relies on showChosenMould having hidden the others; before that, every visible mould is
    // visited. The callback runs while the tray's children are being walked, so it must not add or
    // remove moulds; changing what is inside a mould is fine.
    Node* tray = part("moju");
    if (!tray) return;
    for (const auto& mould : tray->getChildren())
        if (mould->getName() != "yingzi" && mould->isVisible()) each(mould.get());
}

// Goes by tag and not by visibility, so it gives the right mould even before showChosenMould has
// run. With the choice at 2 it returns the child tagged 2, or null when no tag matches.
Node* ShouZhuoView::chosenMould() const {
    Node* tray = part("moju");
    if (!tray) return nullptr;
    for (const auto& mould : tray->getChildren())
        if (mould->getName() != "yingzi" && mould->getTag() == getChoice("mould")) return mould.get();
    return nullptr;
}

// Looked up afresh at each call because the choice is unknown when the step table is built; the
// water and tweezers steps use it as their hint's target.
Node* ShouZhuoView::chosenCast() const {
    Node* mould = chosenMould();
    return mould ? mould->getChildByName("ye") : nullptr;
}

Node* ShouZhuoView::braceletPlace() const { return part("tai/shouzhuo"); }

Node* ShouZhuoView::castAt(Vec2 point) const {
    Node* found = nullptr;
    eachShownMould([&](Node* mould) {
        Node* cast = mould->getChildByName("ye");
        // The walk cannot stop early, so `!found` keeps the first hit and skips further hit tests.
        if (!found && cast && getIsClickNode(cast, point)) found = cast;
    });
    return found;
}

void ShouZhuoView::showChosenMould() {
    Node* tray = part("moju");
    if (!tray) return;
    for (const auto& mould : tray->getChildren()) {
        if (mould->getName() == "yingzi") continue;
        // The picker's number has to match the tags given to the moulds in the scene.
        bool chosen = mould->getTag() == getChoice("mould");
        mould->setVisible(chosen);
        // The cast is marked empty but stays in place as the target of the pour; fillChosenMould
        // fades it up from here.
        if (Node* cast = mould->getChildByName("ye"); cast && chosen) cast->setOpacity(workshop::kEmptySlot);
    }
}

void ShouZhuoView::guideToMould() {
    // The moulds all stand in one place: the hand shows the way to the first.
    HeadManager::getInstance()->addMoveHead(part("shao/pen"), part("moju/1/ye"));
}

// The haze is a separate node beside the basin and would stay hanging over the stove while the
// basin is carried.
void ShouZhuoView::hideHaze() {
    if (Node* haze = part("shao/reqi")) haze->setVisible(false);
}

void ShouZhuoView::hazeBackUnlessPoured() {
    // A release after a miss brings the haze back with the basin; after a successful pour the
    // basin is used up and the haze stays off.
    if (Node* basin = part("shao/pen"); basin && !workshop::isUsedUp(basin))
        if (Node* haze = part("shao/reqi")) haze->setVisible(true);
}

void ShouZhuoView::pourIntoMould(Vec2 point) {
    // A miss changes nothing, so the player can carry on and try again.
    if (!castAt(point)) return;
    // The guiding hand was put up by guideToMould when the step began, so it is taken down here by
    // hand before moving on.
    HeadManager::getInstance()->removeMoveHead();
    workshop::finishDrop(*this, "shao/pen");
    changeStep(SHOUZHUO_FILL_MOULD);
}

void ShouZhuoView::fillChosenMould() {
    Node* mould = chosenMould();
    Node* cast = mould ? mould->getChildByName("ye") : nullptr;
    if (!cast) return;
    // Rises from the empty-slot opacity to full over the length of the pour animation.
    cast->runAction(FadeTo::create(kPourSeconds, 255).get());
    RefPtr<ParticleSystem> steam = ParticleSystem::create("ygt_2/reqi.plist");
    steam->setScale(kSteamScale);
    // The steam becomes a child of the mould, like the cast, so the cast's position can be used
    // without conversion. It also travels with the mould to the centre.
    steam->setPosition(cast->getPosition());
    // quench finds the steam again by this name, so no pointer to it is kept.
    steam->setName(kSteamName);
    mould->addChild(steam.get());
}

void ShouZhuoView::bringJug() { workshop::bringTool(*this, "tool/shui"); }

void ShouZhuoView::waterOntoMould(Vec2 point) {
    // Accepts the water only over the shown mould's cast; there is no guiding hand to take down,
    // as this step's hint is given through chosenCast.
    if (!castAt(point)) return;
    workshop::finishDrop(*this, "tool/shui");
    changeStep(SHOUZHUO_QUENCH);
}

void ShouZhuoView::quench() {
    // The steam goes as soon as the water pour begins, not when it ends.
    if (Node* mould = chosenMould())
        if (Node* steam = mould->getChildByName(kSteamName)) steam->removeFromParent();
    SoundManager::getInstance()->playEffect("ygt_3/lengque.mp3");
}

// --- the stand -------------------------------------------------------------------------------------

void ShouZhuoView::dressStand() {
    // Choice 2, for example, gives ygt_shouzhuo2.png and its shadow ygt_shouzhuoyz2.png. Both are
    // set while the bracelet's place is still marked empty and its shadow hidden, so the stand
    // arrives ready for tweeze to reveal them.
    int mould = getChoice("mould");
    setPicture(part("tai/shouzhuo"), "ygt_3/tai/ygt_shouzhuo" + std::to_string(mould) + ".png");
    setPicture(part("tai/shouzhuo_yingzi"), "ygt_3/tai/ygt_shouzhuoyz" + std::to_string(mould) + ".png");
}

void ShouZhuoView::bringTweezers() { workshop::bringTool(*this, "tool/niezi"); }

void ShouZhuoView::tweeze(Vec2 point) {
    // Works in two stages within one drag, told apart by whether the dragged picture has a child:
    // with none the tweezers are empty and look for a cast, with one they carry it and look for
    // the stand.
    Sprite* image = getDropingView();
    if (!image) return;
    if (image->getChildren().empty()) {
        Node* cast = castAt(point);
        if (!cast) return;
        // The cast is lifted: it rides on the tweezers' tips, the mould is empty meanwhile.
        auto lifted = Sprite::create("ygt_3/moju/ygt_mo" + std::to_string(cast->getParent()->getTag()) + ".png");
        // In the tweezers picture's own space: x 0 at its full height, where the tips are.
        lifted->setPosition(0, image->getContentSize().height);
        // Behind the tweezers, so the tips show closed on its band.
        image->addChild(lifted.get(), -1);
        // Opacity 0 marks the cast as lifted while its node stays visible; tweezersLetGo reads
        // that mark to put it back.
        cast->setOpacity(0);
        return;
    }
    Node* bracelet = part("tai/shouzhuo");
    if (!getIsClickNode(bracelet, point)) return;
    // Unlike the pours, this does not change the step: the tool is still in hand, and
    // tweezersLetGo moves on at release.
    workshop::finishDrop(*this, "tool/niezi");
    bracelet->setOpacity(255);
    // The drops are what the drying step blows away and "tai/hui" is the layer the polishing step
    // rubs off, so both must be showing before those steps begin.
    for (const char* shown : {"tai/shouzhuo_yingzi", "tai/shui", "tai/hui"})
        if (Node* node = part(shown)) node->setVisible(true);
    workshop::burst(bracelet, Burst::Small);
    eachShownMould([](Node* mould) {
        if (Node* cast = mould->getChildByName("ye")) {
            // Clears the lifted mark and hides the cast by visibility instead, so the mould leaves
            // empty in the next step.
            cast->setOpacity(255);
            cast->setVisible(false);
        }
    });
}

void ShouZhuoView::tweezersLetGo() {
    // Checked first, because a release after a successful placing must move on and not reach the
    // code that restores the cast.
    if (workshop::dropDone(*this)) {
        changeStep(SHOUZHUO_TO_STAND);
        return;
    }
    // A cast let go off the stand goes back into its mould.
    eachShownMould([](Node* mould) {
        // An opacity other than 255 is the sign that the cast was lifted; one that was never
        // picked up is left alone.
        if (Node* cast = mould->getChildByName("ye"); cast && cast->getOpacity() != 255) cast->setOpacity(255);
    });
}

void ShouZhuoView::finish() {
    // The gauge served both drying and polishing, so it is put away only now, before the large
    // burst on the finished piece.
    workshop::hideGauge(*this, "jindu");
    workshop::burst(part("tai"), Burst::Large);
}

/*
 * Melts amber over a lamp, pours it into two moulds, dries it and turns the result into a
 * decorated pair of earrings. The step table gives the order: rows with a tool or a panel name
 * their `next`, while melt, mouldsIn and mouldsToCentre call changeStep themselves once their
 * motion is over. Choices made in the pickers are read back by field name to select pictures, so a
 * step that sets such a picture has to come after its picker. Many layers keep their state in
 * their opacity, which setUpScene empties before the first step.
 */
#include "workshops/erhuan/ErHuanView.h"

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "kit/lists/Lists.h"
#include "kit/pickers/Pickers.h"
#include "state/SoundManager.h"
#include "workshops/JewelleryKinds.h"
#include "workshops/SlotState.h"
#include "workshops/steps/ChangeSet.h"
#include "workshops/steps/DragOnto.h"
#include "workshops/steps/Finish.h"
#include "workshops/steps/OwnStep.h"
#include "workshops/steps/Panels.h"
#include "workshops/steps/Pour.h"
#include "workshops/steps/RubAway.h"
#include "workshops/steps/SetPair.h"

using namespace eng;

namespace {

using V = ErHuanView;

constexpr double kMeltSeconds = 3, kSlideSeconds = 1, kToCentreSeconds = 0.5;
// The moulds start at the first value, to the left, and slide in; the lamp station leaves towards
// the second, to the right, and is hidden there.
constexpr float kOffScreen = -1024, kStationGone = 1024;
const char* const kMoulds[] = {"moju1", "moju2"};
const char* const kBurning = "ygt_2/ranshao.mp3";
// The cup pours from the tip of its spout, on the left of its picture (pictures/earrings/tools.py).
const Vec2 kCupSpout{-0.75f, 0.58f};

// The mould's pictures, by the chosen mould: body, amber wet and set.
struct MouldPart {
    // Child name below each mould; mouldsIn joins it to the mould's own name, as in
    // "moju1/hupo_ye".
    const char* name;
    ChoicePicture picture;
};
const MouldPart kMouldParts[] = {{"moju", {"ygt_2/songxiang/ygt_moju", {"mould"}}},
                                 {"hupo_ye", {"ygt_2/songxiang/ygt_song", {"mould"}}},
                                 {"hupo_gan", {"ygt_2/songxiang/ygt_songgan", {"mould"}}}};

// `mould` indexes the two-element arrays, so it must be 0 or 1. Both pours list the same two fills
// as waiting and share `again` and `next`, so neither mould has to be poured first.
Pouring pourInto(int mould, float x) {
    static const char* const fills[] = {"moju1/hupo_ye", "moju2/hupo_ye"};
    static const char* const steam[] = {"moju1/reqi", "moju2/reqi"};
    return {.animation = "ygt_csb/2_dao_animate.csb",
            .place = "moju",
            .at = x,
            .fill = fills[mould],
            .show = {steam[mould]},
            .loop = "daoyinliao.mp3",
            .waiting = {fills[0], fills[1]},
            .vessel = "shao/he",
            .again = ERHUAN_POUR,
            .next = ERHUAN_MOULDS_CENTRE};
}

// Both stones take their shape from the same "mould" choice; `piece` names the choice that selects
// the picture of the part inside, on the earring and on the tool alike.
SetPair setStone(const char* piece, float guide, int next) {
    return {.holders = "erhuan",
            .slot = "hupo",
            .slotPicture = {"ygt_2/zhuangshi/ygt_shi", {"mould"}},
            .part = "hua",
            .partPicture = {"ygt_2/zhuangshi/ygt_hua", {piece}},
            .toolPicture = {"ygt_2/da/ygt_shi", {"mould"}},
            .toolPart = "tool/baoshi/baoshi/hua",
            .toolPartPicture = {"ygt_2/songxiang/ygt_hua", {piece}},
            .guide = guide,
            .next = next};
}

}  // namespace

const JewelleryKind& V::kind() const { return *jewelleryKind(2); }

const StepTable& V::steps() const {
    // Built on the first call and shared by all views of this class, which is why the workshop's
    // own steps are member pointers and not callbacks bound to one view. The first row matters to
    // the base, which enters it to start the play.
    static const StepTable table{
        {ERHUAN_ADD_AMBER, DragOnto{.tool = {"tool/hupo", "tool/hupo/hupo", "", {-0.3f, 0.3f}},
                                    .target = "shao/he/hupo",
                                    .fill = true,
                                    .settle = Settle::FallIn,
                                    .next = ERHUAN_LIGHT_LAMP}},
        {ERHUAN_LIGHT_LAMP, DragOnto{.tool = {"tool/huochai", "", "", {-0.7f, 0.3f}},
                                     .target = "shao/jiujingxin",
                                     .advance = Advance::AtOnce,
                                     .reach = 40,
                                     .pickSound = "ygt_2/huochai.mp3",
                                     .riding = {"ygt_2/huoguang.plist", {19, 12}, false, {0.2f, 0.4f}},
                                     .next = ERHUAN_MELT}},
        {ERHUAN_MELT, OwnStep<V>{.onEnter = &V::melt}},
        {ERHUAN_PICK_MOULD, OpenPicker<ErHuanMoJuView>{.next = ERHUAN_MOULDS_IN}},
        {ERHUAN_MOULDS_IN, OwnStep<V>{.onEnter = &V::mouldsIn}},
        {ERHUAN_POUR, PourOnto{.tool = {"shao/he", "", "", kCupSpout},
                               .targets = {{"moju1/moju", "moju1/hupo_ye", ERHUAN_POUR_MOULD1},
                                           {"moju2/moju", "moju2/hupo_ye", ERHUAN_POUR_MOULD2}}}},
        {ERHUAN_POUR_MOULD1, pourInto(0, kPourX[0])},
        {ERHUAN_POUR_MOULD2, pourInto(1, kPourX[1])},
        {ERHUAN_MOULDS_CENTRE, OwnStep<V>{.onEnter = &V::mouldsToCentre}},
        {ERHUAN_PICK_PIECE1, OpenPicker<ErHuanWuJianView>{.next = ERHUAN_PICK_PIECE2, .field = "piece1"}},
        {ERHUAN_PICK_PIECE2, EnterFirst<V, OpenPicker<ErHuanWuJianView>>{{.next = ERHUAN_DRY, .field = "piece2"},
                                                                          &V::dropFirstPiece}},
        {ERHUAN_DRY, EnterFirst<V, RubAway>{{.tool = {"tool/chuifengji", "", "", {-0.3f, 0}, true},
                                             .layers = {{"moju1/hupo_ye", "moju1/hupo_gan", "", "moju1/reqi"},
                                                        {"moju2/hupo_ye", "moju2/hupo_gan", "", "moju2/reqi"}},
                                             .perMove = kDryPerMove,
                                             .burst = Burst::Small,
                                             .loop = "chuifengji.mp3",
                                             .riding = {.file = "particle/huazhuang/chuifengji.plist",
                                                        .position = {0.08f, 0.92f},
                                                        .rotation = -120,
                                                        .share = true},
                                             .next = ERHUAN_UNMOULD},
                                            &V::dropSecondPiece}},
        {ERHUAN_UNMOULD, ChangeSet{.hide = {"moju1", "moju2"},
                                   .show = {"erhuan"},
                                   .panel = openPanel<ErHuanLianTiaoView>,
                                   .next = ERHUAN_SET_STONE1}},
        {ERHUAN_SET_STONE1, EnterFirst<V, SetPair>{setStone("piece1", 0.5f, ERHUAN_SET_STONE2), &V::hangChains}},
        {ERHUAN_SET_STONE2, setStone("piece2", 0, ERHUAN_DECORATE)},
        {ERHUAN_DECORATE, OpenList<ListKind::ErHuan>{.rings = 0.5f, .next = ERHUAN_DONE}},
        {ERHUAN_DONE, Finish{.piece = "erhuan"}},
    };
    return table;
}

void V::setUpScene() {
    if (Node* tools = part("tool"))
        for (const auto& tool : tools->getChildren()) tool->setVisible(false);
    // Emptied by opacity and left visible, so that melt only has to raise the opacity of the
    // molten layer again.
    for (const char* empty : {"shao/he/hupo", "shao/he/hupo_ye"})
        if (Node* node = part(empty)) node->setOpacity(workshop::kEmptySlot);
    for (const char* hidden : {"shao/jiujing/huo", "shao/reqi", "erhuan"})
        if (Node* node = part(hidden)) node->setVisible(false);
    for (const char* mould : kMoulds) {
        std::string m = mould;
        if (Node* node = part(m)) node->setVisible(false);
        for (const char* empty : {"/hupo_ye", "/hupo_gan"})
            if (Node* node = part(m + empty)) node->setOpacity(workshop::kEmptySlot);
        // The piece is switched by visibility instead, and dropPiece turns it on once it has been
        // chosen.
        for (const char* hidden : {"/hua", "/reqi"})
            if (Node* node = part(m + hidden)) node->setVisible(false);
    }
    // Every part of the pair waits empty; the chain picker and the stones fill them.
    if (Node* pair = part("erhuan"))
        for (const auto& earring : pair->getChildren())
            for (const auto& piece : earring->getChildren()) piece->setOpacity(workshop::kEmptySlot);
}

// Moves a node to x at height 0, whatever its height was before, and then calls `then` if there is
// one. For a missing node it still waits the same time before the call, so a gap in the layout
// cannot stall the step that depends on it.
void V::slide(Node* node, float x, double seconds, std::function<void()> then) {
    if (!node) {
        if (then) after(seconds, std::move(then));
        return;
    }
    RefPtr<Action> move = MoveTo::create(seconds, {x, 0});
    if (then)
        node->runAction(Sequence::create(std::move(move), CallFunc::create(std::move(then))).get());
    else
        node->runAction(move.get());
}

// Runs two scalings side by side: over the same three seconds the solid amber shrinks to nothing
// and the molten layer grows from nothing to full size. The end of the amber's action puts out the
// flame and moves the step on.
void V::melt() {
    for (const char* shown : {"shao/jiujing/huo", "shao/reqi"})
        if (Node* node = part(shown)) node->setVisible(true);
    SoundManager::getInstance()->playLoopEffect(kBurning);
    if (Node* molten = part("shao/he/hupo_ye")) {
        molten->setOpacity(workshop::kFilledSlot);
        // Set to zero together with the opacity, so the layer does not show at full size before it
        // starts to grow.
        molten->setScale(0);
        molten->runAction(ScaleTo::create(kMeltSeconds, 1).get());
    }
    // Shared by both endings below, so the burning loop started above is stopped whether or not
    // the amber node exists.
    auto melted = [this] {
        SoundManager::getInstance()->stopLoopEffect(kBurning);
        for (const char* hidden : {"shao/jiujing/huo", "shao/reqi"})
            if (Node* node = part(hidden)) node->setVisible(false);
        changeStep(ERHUAN_PICK_MOULD);
    };
    Node* amber = part("shao/he/hupo");
    // A plain timer of the same length stands in for the amber's action; without it the workshop
    // would stay in this step with the sound looping.
    if (!amber) {
        after(kMeltSeconds, melted);
        return;
    }
    amber->runAction(Sequence::create(ScaleTo::create(kMeltSeconds, 0), CallFunc::create(melted)).get());
}

// Moves the station aside while both moulds come in from the left. The mould pictures are set here
// because the mould is chosen in the step just before.
void V::mouldsIn() {
    slide(part("shao"), kStationAside, kSlideSeconds);
    for (int i = 0; i < 2; ++i) {
        std::string mould = kMoulds[i];
        for (const MouldPart& p : kMouldParts) setPicture(part(mould + "/" + p.name), p.picture.of(*this));
        Node* node = part(mould);
        if (node) {
            node->setVisible(true);
            // Placed off screen before the slide begins; otherwise the mould would start from its
            // position in the layout.
            node->setPositionX(kOffScreen);
        }
        // Both slides last one second, but only the second mould carries the callback, so the pour
        // step is entered once. slide accepts a missing node, and the callback still comes.
        slide(node, kPourX[i], kSlideSeconds, i == 1 ? std::function<void()>([this] { changeStep(ERHUAN_POUR); })
                                                       : nullptr);
    }
}

// The moulds need half a second and the station a full one, so the first piece picker is entered
// while the station is still on its way out.
void V::mouldsToCentre() {
    // Built by hand and not with slide, because the station has to be hidden at the end of the
    // move.
    if (Node* station = part("shao"))
        station->runAction(Sequence::create(MoveTo::create(kSlideSeconds, {kStationGone, 0}), Hide::create()).get());
    slide(part(kMoulds[0]), kCentreX[0], kToCentreSeconds);
    slide(part(kMoulds[1]), kCentreX[1], kToCentreSeconds, [this] { changeStep(ERHUAN_PICK_PIECE1); });
}

namespace {

// Shows the chosen piece in one mould. `piece` is the field the picker wrote, so this has to run
// after that choice; a mould without the node is skipped.
void dropPiece(WorkshopView& shop, const char* mould, const char* piece) {
    Node* node = shop.part(std::string(mould) + "/hua");
    if (!node) return;
    node->setVisible(true);
    shop.setPicture(node, ChoicePicture{"ygt_2/songxiang/ygt_hua", {piece}}.of(shop));
    workshop::fallIn(node);
}

}  // namespace

// Runs on entering ERHUAN_PICK_PIECE2, when the picker before it has just stored "piece1".
void V::dropFirstPiece() { dropPiece(*this, kMoulds[0], "piece1"); }

// Runs on entering ERHUAN_DRY, so the second piece lies in the amber before the dryer starts on
// it.
void V::dropSecondPiece() { dropPiece(*this, kMoulds[1], "piece2"); }

// Runs on entering ERHUAN_SET_STONE1, after the chain panel opened by the unmoulding step. One
// picture is worked out and given to both earrings, so the pair always matches.
void V::hangChains() {
    Node* pair = part("erhuan");
    if (!pair) return;
    std::string chain = ChoicePicture{"ygt_2/zhuangshi/ygt_lian", {"chain"}}.of(*this);
    for (const auto& earring : pair->getChildren())
        if (Node* links = earring->getChildByName("liantiao")) {
            // Undoes the empty opacity from setUpScene; without this the new picture would stay
            // unseen.
            links->setOpacity(workshop::kFilledSlot);
            setPicture(links, chain);
            workshop::burst(links, Burst::Small);
        }
}

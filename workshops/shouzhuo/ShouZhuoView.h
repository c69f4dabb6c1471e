#pragma once
// The bracelet workshop: glass pebbles go into the crusher, which grinds them
// to sand between its start and stop; the sand is sieved into a flask, poured
// into a basin on the stove and melts; the melt is cast in the mould chosen in
// the mould picker (kept as "mould"), quenched with water, lifted onto the
// stand with the tweezers, blown dry drop by drop and sanded clean.

#include "engine/base/Ref.h"
#include "workshops/WorkshopView.h"

// Fixed numbers: the mould picker moves the machine on to 14.
enum SHOUZHUO_STEP : int {
    SHOUZHUO_STONES_IN = 1,
    SHOUZHUO_LOAD_CRUSHER = 2,
    SHOUZHUO_START_CRUSHER = 3,
    SHOUZHUO_CRUSH = 4,
    SHOUZHUO_STOP_CRUSHER = 5,
    SHOUZHUO_FLASK_IN = 6,
    SHOUZHUO_SAND_TO_FLASK = 7,
    SHOUZHUO_POUR_SAND = 8,
    SHOUZHUO_SIEVE = 9,
    SHOUZHUO_FLASK_TO_BASIN = 10,
    SHOUZHUO_POUR_FINE_SAND = 11,
    SHOUZHUO_MELT = 12,
    SHOUZHUO_PICK_MOULD = 13,
    SHOUZHUO_MOULD_IN = 14,
    SHOUZHUO_POUR_GLASS = 15,
    SHOUZHUO_FILL_MOULD = 16,
    SHOUZHUO_MOULD_CENTRE = 17,
    SHOUZHUO_COOL = 18,
    SHOUZHUO_QUENCH = 19,
    SHOUZHUO_STAND_IN = 20,
    SHOUZHUO_UNMOULD = 21,
    SHOUZHUO_TO_STAND = 22,
    SHOUZHUO_DRY = 23,
    SHOUZHUO_POLISH = 24,
    SHOUZHUO_DONE = 25,
};

class ShouZhuoView : public WorkshopView {
public:
    const char* typeName() const override { return "ShouZhuoView"; }
    // Keeps the finished bracelet on its stand for packaging (the scene manager calls it on the way there).
    void onSaveShouZhuo() { savePiece(); }

    // The crusher's head shakes under this action tag while it grinds.
    static constexpr int kShakeTag = 31;
    // The steam on the filled mould.
    static constexpr const char* kSteamName = "par_ui";

protected:
    const JewelleryKind& kind() const override;
    const StepTable& steps() const override;
    void setUpScene() override;

private:
    // Own parts of steps, by step.
    void crush();
    void stopCrusher();
    void hideFlask();
    void showSievedSand();
    void sandIntoBasin();
    void melt();
    void showChosenMould();
    void guideToMould();
    void hideHaze();
    void hazeBackUnlessPoured();
    void pourIntoMould(eng::Vec2 point);
    void fillChosenMould();
    void bringJug();
    void waterOntoMould(eng::Vec2 point);
    void quench();
    void dressStand();
    void bringTweezers();
    void tweeze(eng::Vec2 point);
    void tweezersLetGo();
    void finish();

    // The moulds of the tray that show (the chosen one), without the tray's shadow.
    template <typename Each>
    void eachShownMould(Each each) const;
    // The cast of a shown mould under `point`, or null.
    eng::Node* castAt(eng::Vec2 point) const;
    eng::Node* chosenMould() const;
    eng::Node* chosenCast() const;  // the glass in the chosen mould
    eng::Node* braceletPlace() const;  // where the lifted cast goes on the stand

    eng::WeakRef<eng::Node> crushingBits_;
};

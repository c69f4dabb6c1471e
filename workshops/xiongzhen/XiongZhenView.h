#pragma once
// The brooch workshop: a base is chosen in the base picker (kept as "base"),
// its colour slots are filled one by one, each with a colour from the colour
// picker (the last kept as "colour"); the base goes into the oven, which
// opens and closes only at its door, bakes the enamel, steams and lets the
// base out; the hot base is quenched, blown dry drop by drop and the grey
// film of the oven is sanded off.

#include <string>

#include "engine/base/Color.h"
#include "workshops/WorkshopView.h"

// Fixed numbers: the base picker moves the machine on to 2, the colour picker to 4.
enum XIONGZHEN_STEP : int {
    XIONGZHEN_PICK_BASE = 1,
    XIONGZHEN_SHOW_BASE = 2,
    XIONGZHEN_PICK_COLOUR = 3,
    XIONGZHEN_FILL_SLOT = 4,
    XIONGZHEN_CONFIRM_COLOURS = 5,
    XIONGZHEN_OVEN_IN = 6,
    XIONGZHEN_OPEN_DOOR = 7,
    XIONGZHEN_DOOR_OPENING = 8,
    XIONGZHEN_LOAD_OVEN = 9,
    XIONGZHEN_CLOSE_DOOR = 10,
    XIONGZHEN_DOOR_CLOSING = 11,
    XIONGZHEN_OVEN_READY = 12,
    XIONGZHEN_BAKE = 13,
    XIONGZHEN_OPEN_DOOR_AGAIN = 14,
    XIONGZHEN_DOOR_STEAM = 15,
    XIONGZHEN_UNLOAD_OVEN = 16,
    XIONGZHEN_OVEN_OUT = 17,
    XIONGZHEN_COOL = 18,
    XIONGZHEN_QUENCH = 19,
    XIONGZHEN_DRY = 20,
    XIONGZHEN_POLISH = 21,
    XIONGZHEN_DONE = 22,
};

class XiongZhenView : public WorkshopView {
public:
    const char* typeName() const override { return "XiongZhenView"; }
    // Keeps the chosen base, as it is now, for packaging (the scene manager calls it on the way there).
    void onSaveXiongZhen() { savePiece(); }
    void savePiece() override;

    // Tints a colour slot (or the colour picker's preview) by colour number 1..7.
    void addYanSe(eng::Node* node, int colour) override;
    // The tint of a colour number; any number outside 1..7 gets the last-resort pink.
    static eng::Color3B colourOf(int colour);

    // The picture of a slot's enamel once baked.
    static std::string bakedPicture(int base, int colour, int slot);

protected:
    const JewelleryKind& kind() const override;
    const StepTable& steps() const override;
    void setUpScene() override;

private:
    // Own parts of steps, by step.
    void showBase();
    void fillSlot();
    void showOk();
    void baseAside();
    void doorOpens();
    void guideIntoOven();
    void intoOven(eng::Vec2 point);
    void loadedLetGo();
    void doorCloses();
    void bake();
    void steamOut();
    void guideOutOfOven();
    void outOfOven(eng::Vec2 point);
    void unloadedLetGo();
    void baseToMiddle();
    void quench();
    void showDrops();
    void finish();

    // The door swings to (0.7, scaleY), then the machine moves on.
    void swingDoor(float scaleY, int next);
    // Every visible base of the tray, and the oven's copy of the one with `tag`.
    template <typename Each>
    void eachShownBase(Each each) const;
    eng::Node* ovenCopyOf(int tag) const;
};

#pragma once
// The earrings workshop: drop the amber into the pot, light the lamp with the
// match, the amber melts; pick a mould, the two moulds come in and the pot is
// poured into each; pick a piece for each mould, dry the amber with the hair
// dryer; behind the curtain the moulds give way to the pair of earrings, pick
// a chain, set the two cast stones on the two earrings, decorate them from the
// list, confirm. The choices are kept as "mould", "piece1", "piece2" and "chain".

#include <cstdint>
#include <functional>

#include "workshops/WorkshopView.h"

// Fixed numbers: the pickers and the list move the machine on to 5, 11, 12, 14 and 17.
enum ERHUAN_STEP : int {
    ERHUAN_ADD_AMBER = 1,
    ERHUAN_LIGHT_LAMP = 2,
    ERHUAN_MELT = 3,
    ERHUAN_PICK_MOULD = 4,
    ERHUAN_MOULDS_IN = 5,
    ERHUAN_POUR = 6,
    ERHUAN_POUR_MOULD1 = 7,
    ERHUAN_POUR_MOULD2 = 8,
    ERHUAN_MOULDS_CENTRE = 9,
    ERHUAN_PICK_PIECE1 = 10,
    ERHUAN_PICK_PIECE2 = 11,
    ERHUAN_DRY = 12,
    ERHUAN_UNMOULD = 13,
    ERHUAN_SET_STONE1 = 14,
    ERHUAN_SET_STONE2 = 15,
    ERHUAN_DECORATE = 16,
    ERHUAN_DONE = 17,
};

class ErHuanView : public WorkshopView {
public:
    const char* typeName() const override { return "ErHuanView"; }
    // Keeps the finished pair for packaging (the scene manager calls it on the way there).
    void onSaveErHuan() { savePiece(); }

    // Where the moulds stand: as they are poured, and side by side in the middle.
    static constexpr float kPourX[] = {-350, -70};
    static constexpr float kCentreX[] = {-150, 150};
    static constexpr float kStationAside = 230;
    static constexpr uint8_t kDryPerMove = 5;

protected:
    const JewelleryKind& kind() const override;
    const StepTable& steps() const override;
    void setUpScene() override;

private:
    void melt();
    void mouldsIn();
    void mouldsToCentre();
    void dropFirstPiece();
    void dropSecondPiece();
    void hangChains();

    // Moves `node` to x (keeping y 0) in `seconds`; `then` runs when it arrives.
    void slide(eng::Node* node, float x, double seconds, std::function<void()> then = nullptr);
};

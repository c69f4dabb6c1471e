#pragma once
// One row per kind of jewellery the shop makes: its workshop scene, how its
// view is made and its piece saved, the gift box's placeholder the saved piece
// replaces, and the workshop's layouts. The scene table registers the
// workshops from it, the shop hall sends the customer's order to its scene and
// packaging finds its placeholder here. A new workshop is one row of
// JewelleryKinds.cpp and its own folder under workshops/.

#include <span>

#include "app/ScreenManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

struct JewelleryKind {
    int guanKa;  // the order's number: 1 necklace, 2 earrings, 3 bracelet, 4 ring, 5 brooch
    CURRENTSCENE scene;
    const char* placeholder;  // under the gift box's "he"/"wupin"
    const char* background;   // layouts, for the design size
    const char* workArea;
    const char* piece;  // the node under the work area that is saved for packaging
    // Null while the workshop is not built: its scene then builds nothing.
    eng::RefPtr<eng::Node> (*createView)();
};

// Keeps the finished piece of a workshop's view for packaging (the same for every kind).
void saveWorkshopPiece(eng::Node* view);

std::span<const JewelleryKind> jewelleryKinds();
// Null for a number outside the rotation.
const JewelleryKind* jewelleryKind(int guanKa);

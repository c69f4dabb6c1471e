#pragma once
// One decoration list as data: its icons, where the slots of the piece are,
// how a tap picks a slot, what picture a slot gets and how "sure" appears.
// Every list is one row of the table in ListTable.cpp; the step that follows
// a list is its workshop's business (ListHost::stepAfterList).

#include <vector>

enum class ListKind {
    XiangLian,
    JieZhi,
    ErHuan,
};

// How a tapped icon picks the slot it fills, with the workshop's counter.
enum class TapPlacement {
    // In each visible holder the counter walks the slots 1, 2, ..., k, then 1 again.
    CycleSlots,
    // The counter alternates between the first and the second holder: 1, 2, 1, 2, ...
    AlternateHolders,
};

// The sparkle on "sure" when it appears.
enum class SureSparkle {
    Small,   // one of the small "done" bursts
    Appear,  // the appear sparkle
};

// Eight icons: picture prefix + n + ".png" for n = 1..8, all with one lock name.
struct DecorationGroup {
    const char* picture;
    const char* iconName;
    int style;  // 0: not set
};

struct ListRow {
    ListKind kind;
    const char* listClass;
    const char* iconClass;
    const char* piece;    // under the workshop's layout; celebrates when every slot is filled
    const char* holders;  // path of the node whose children (chains, bases, earrings) hold the slots
    bool visibleHoldersOnly;
    const char* slotName;     // "": every child of a holder that is not in notSlots
    const char* notSlots[2];  // names that are never slots
    TapPlacement tap;
    const char* placedPicture;  // "": the icon's own picture; otherwise prefix + icon number + ".png"
    SureSparkle sureSparkle;
    std::vector<DecorationGroup> groups;
};

constexpr int kIconsPerGroup = 8;

const ListRow& listRow(ListKind kind);

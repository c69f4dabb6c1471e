#pragma once
// Steps that open a panel and wait for it: an option picker, or the
// decoration list. The panel asks the workshop for the step that follows it,
// which is the row's `next`.
//
//     {XIANGLIAN_PICK_SHAPE, OpenPicker<XiangLianXingZhuangView>{.next = XIANGLIAN_CUT}},
//     {ERHUAN_PICK_PIECE1, OpenPicker<ErHuanWuJianView>{.next = ERHUAN_PICK_PIECE2, .field = "piece1"}},
//     {XIANGLIAN_DECORATE, OpenList<ListKind::XiangLian>{.rings = 0.3f, .next = XIANGLIAN_DONE}},

#include "app/BaseView.h"
#include "kit/lists/DecorationSlots.h"
#include "kit/lists/Lists.h"
#include "workshops/WorkshopView.h"

using PanelOpener = void (*)(WorkshopView& shop);

// Adds a new panel of class T to the workshop.
template <typename T>
void openPanel(WorkshopView& shop) {
    if (eng::RefPtr<T> panel = BaseView::createView<T>()) shop.addChild(panel.get());
}

template <typename Picker>
struct OpenPicker {
    int next = 0;
    const char* field = nullptr;  // null: the picker's own field

    void enter(WorkshopView& shop) const { openPanel<Picker>(shop); }

    static constexpr StepHooks<OpenPicker> hooks{.enter = &OpenPicker::enter};
};

template <ListKind Kind>
struct OpenList {
    float rings = 0;  // guide rings of this factor on every decoration slot first (0: none)
    int next = 0;

    void enter(WorkshopView& shop) const {
        if (rings > 0) markDecorationSlots(Kind, shop.getUINode(), rings);
        openPanel<DecorationList<Kind>>(shop);
    }

    static constexpr StepHooks<OpenList> hooks{.enter = &OpenList::enter};
};

#pragma once
// The decoration list every decorating workshop opens: a column of icons from
// its row of the list table that slides in from the right. Dragging an icon
// onto a slot of the piece, or tapping it (the next slot in turn), fills the
// slot; once every slot is filled the piece celebrates and "sure" appears,
// and tapping "sure" slides the list away and moves the workshop to its
// final step. The workshop is the list's parent and implements ListHost.

#include <string>

#include "engine/base/Ref.h"
#include "kit/ListIconView.h"
#include "kit/ListView.h"
#include "kit/lists/ListHost.h"
#include "kit/lists/ListRow.h"

class DecorationIconView;

class DecorationListView : public ListView {
public:
    explicit DecorationListView(const ListRow& row) : row_(row) {}
    const char* typeName() const override { return row_.listClass; }
    const ListRow& getRow() const { return row_; }

    void onRun() override;
    // Builds the row's icons, slides the list in and lets icons be dragged out.
    virtual void addList();
    // The completion check: when every slot is filled, celebrates once and shows "sure".
    virtual void onEnd();
    // A tapped icon fills the slot the workshop's counter points to next.
    void placeByTap(DecorationIconView* icon);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onListDropMoved(eng::Touch* touch) override;
    void onListDropEnded(eng::Touch* touch) override;

    eng::Node* getSure() const { return uiChild("sure"); }
    // The workshop that opened the list (its parent); null, with a log line, otherwise.
    ListHost* getListHost() const;

    // The dragged copy's working point: finger + (a·w·sx, b·h·sy).
    static constexpr float kWorkA = -0.3f, kWorkB = 0.3f;

protected:
    virtual eng::RefPtr<DecorationIconView> makeIcon() const = 0;

private:
    // The picture a slot gets from this icon.
    std::string pictureFor(const ListIconView* icon) const;
    void fillSlot(eng::Node* slot, const std::string& picture);
    // Fills the slots under the dragged copy's working point and hides the
    // copy; true when the copy was placed.
    bool placeUnder(eng::Touch* touch);
    eng::Node* listRoot() const;

    const ListRow& row_;
};

class DecorationIconView : public ListIconView {
public:
    explicit DecorationIconView(const ListRow& row) : row_(row) {}
    const char* typeName() const override { return row_.iconClass; }
    // Fills the next slot in turn through the icon's list.
    void onClick(eng::Vec2 point) override;

private:
    const ListRow& row_;
};

template <ListKind K>
class DecorationIcon final : public DecorationIconView {
public:
    DecorationIcon() : DecorationIconView(listRow(K)) {}
};

template <ListKind K>
class DecorationList final : public DecorationListView {
public:
    DecorationList() : DecorationListView(listRow(K)) {}
    static eng::RefPtr<DecorationList> create() { return BaseView::createView<DecorationList>(); }

protected:
    eng::RefPtr<DecorationIconView> makeIcon() const override { return eng::makeRef<DecorationIcon<K>>(); }
};

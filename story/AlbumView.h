#pragma once
// The album as a book over the current screen: six pieces a page on two rows
// of shelves, the newest first; the arrows and a swipe turn the pages (the
// other way round in a right-to-left language); a tap on a piece shows it
// large (AlbumPieceView). An empty album shows a friendly page whose button
// leads to the shop hall, where the first order waits.

#include "app/BaseView.h"

class AlbumPieceView;

class AlbumView : public SUIView {
public:
    static constexpr int kPerPage = 6;
    // A finger that moves this far sideways (design units) turns the page.
    static constexpr float kSwipeDistance = 80;

    // Opens the book in UiLayer above everything there, at its first page; the open one when it is already open.
    static AlbumView* open();
    // The open book, or null.
    static AlbumView* current();

    void onRun() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "AlbumView"; }

    int getPage() const { return page_; }
    int pageCount() const;
    // Shows page `page` (0 = newest), kept inside the album.
    void showPage(int page);
    // A page further on or back, as the arrows do.
    void turn(int pages) { showPage(page_ + pages); }
    // Shows the page's piece at `place` (1..6, in reading order: newest first) large; false when there is none.
    bool openPlace(int place);
    // The same for the shelf slot node "slot1".."slot6" (left to right, top row first).
    bool openSlot(int slot);
    // The slot that holds reading place `place`: mirrored in a right-to-left language.
    int slotOf(int place) const;
    AlbumPieceView* getPieceView() const;
    // The large view took a piece out: the page is shown again.
    void refresh() { showPage(page_); }
    void close();

private:
    void tapped(const std::string& name, int tag);
    bool rightToLeft() const;

    int page_ = 0;
    eng::Vec2 downAt_;
};

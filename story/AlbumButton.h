#pragma once
// The album's button on the title, in its bottom-left corner clear of a cut-out.

#include "app/BaseView.h"

class AlbumBtnView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
};

// Plugged into the button bar's fan (app/ButtonLayer.h): opens the book.
void openAlbumFromBar();

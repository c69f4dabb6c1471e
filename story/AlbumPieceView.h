#pragma once
// One piece of the album shown large: its picture, its kind, for whom it was
// made, the day and the choices in words, with buttons to save it to the
// pictures, send it, take it out of the album (after a question) and go back.

#include "app/BaseView.h"
#include "state/AlbumPiece.h"

class AlbumPieceView : public SUIView {
public:
    static eng::RefPtr<AlbumPieceView> create(const AlbumPiece& piece);

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const char* typeName() const override { return "AlbumPieceView"; }

    int getPieceId() const { return piece_.id; }
    // The question before the piece leaves is showing.
    bool isAsking() const;
    // What a tap on the button of that name does ("save", "send", "remove", "back", "yes", "no").
    void press(const std::string& name);
    void close();

private:
    void showPicture();
    void showWords();
    AlbumPiece piece_;
    eng::Node* question_ = nullptr;
};

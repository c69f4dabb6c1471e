#pragma once
// Fades a grid node out tile by tile, as a diagonal wipe from one corner to the
// opposite one: the tiles nearest the corner go first, the far corner last.
// When the action finishes the node stays faded out (its grid keeps the last
// look); stopping it early puts the node back to plain drawing.

#include "engine/actions/Action.h"

namespace eng {

class GridNode;

enum class TileCorner { TopRight, TopLeft, BottomRight, BottomLeft };

class FadeOutTiles : public ActionInterval {
public:
    static RefPtr<FadeOutTiles> create(double duration, int cols, int rows, TileCorner from);
    FadeOutTiles(double duration, int cols, int rows, TileCorner from);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    RefPtr<Action> clone() const override { return create(duration_, cols_, rows_, from_); }

    // Progress 0..1 of one tile at action progress t.
    static float tileProgress(int col, int row, int cols, int rows, TileCorner from, float t);

private:
    int cols_, rows_;
    TileCorner from_;
    GridNode* grid_ = nullptr;  // the target, kept alive by the action manager while this runs
};

// From the top-right corner.
struct FadeOutTRTiles {
    static RefPtr<FadeOutTiles> create(double duration, int cols, int rows) {
        return FadeOutTiles::create(duration, cols, rows, TileCorner::TopRight);
    }
};

}  // namespace eng

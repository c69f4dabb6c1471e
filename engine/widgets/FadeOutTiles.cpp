#include "engine/widgets/FadeOutTiles.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/widgets/GridNode.h"

namespace eng {

namespace {
// Width of the wipe's soft front, as a share of the diagonal: tiles this far
// apart fade at the same time.
constexpr float kFrontWidth = 0.25f;

struct CornerFlip {
    bool fromRight, fromTop;
};
// clang-format off
constexpr CornerFlip kCorners[] = {
    {true, true},    // TopRight
    {false, true},   // TopLeft
    {true, false},   // BottomRight
    {false, false},  // BottomLeft
};
// clang-format on
}  // namespace

RefPtr<FadeOutTiles> FadeOutTiles::create(double duration, int cols, int rows, TileCorner from) {
    return makeRef<FadeOutTiles>(duration, cols, rows, from);
}

FadeOutTiles::FadeOutTiles(double duration, int cols, int rows, TileCorner from)
    : ActionInterval(duration), cols_(std::max(1, cols)), rows_(std::max(1, rows)), from_(from) {}

float FadeOutTiles::tileProgress(int col, int row, int cols, int rows, TileCorner from, float t) {
    const CornerFlip& flip = kCorners[static_cast<int>(from)];
    int dx = flip.fromRight ? cols - 1 - col : col;
    int dy = flip.fromTop ? rows - 1 - row : row;
    // 0 at the starting corner, 1 at the opposite one.
    float distance = static_cast<float>(dx + dy) / static_cast<float>(std::max(1, cols + rows - 2));
    return std::clamp((t * (1 + kFrontWidth) - distance) / kFrontWidth, 0.0f, 1.0f);
}

void FadeOutTiles::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    grid_ = dynamic_cast<GridNode*>(target);
    if (!grid_) {
        log("tile fade: '%s' is no grid node; nothing fades", target ? target->getName().c_str() : "");
        return;
    }
    grid_->setGrid(cols_, rows_);
}

void FadeOutTiles::update(float t) {
    if (!grid_) return;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            grid_->setTileProgress(col, row, tileProgress(col, row, cols_, rows_, from_, t));
}

void FadeOutTiles::stop() {
    if (grid_ && !isDone()) grid_->resetGrid();
    grid_ = nullptr;
    ActionInterval::stop();
}

}  // namespace eng

/*
 * Draws a node's subtree through a grid of shrinking, fading tiles. Setting a grid switches visit
 * from plain drawing to a detour: the subtree goes into an off-screen picture, which drawTiles
 * then puts on the renderer's target piece by piece. Progress values are stored between frames and
 * read at the next draw, so a grid must be set before they are.
 */
#include "engine/widgets/GridNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

RefPtr<GridNode> GridNode::create() {
    auto node = makeRef<GridNode>();
    node->init();
    return node;
}

void GridNode::setGrid(int cols, int rows) {
    if (cols <= 0 || rows <= 0) {
        log("grid node: bad grid %dx%d; using one tile", cols, rows);
        cols = rows = 1;
    }
    cols_ = cols;
    rows_ = rows;
    // Setting a grid again discards earlier progress, even at the same size.
    progress_.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0.0f);
}

void GridNode::resetGrid() {
    cols_ = rows_ = 0;
    progress_.clear();
    picture_.reset();
}

void GridNode::setTileProgress(int col, int row, float progress) {
    // With no grid both counts are 0, so every tile is refused here and the index below stays
    // inside the vector.
    if (!validTile(col, row)) return;
    progress_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)] =
        std::clamp(progress, 0.0f, 1.0f);
}

float GridNode::getTileProgress(int col, int row) const {
    if (!validTile(col, row)) return 0;
    return progress_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
}

void GridNode::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                     const Color3B& parentColor) {
    if (!isVisible() || !isDrawn()) return;
    if (!isGridActive()) {
        Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
        return;
    }
    Size size = renderer.targetSize();
    int w = static_cast<int>(std::lround(size.width)), h = static_cast<int>(std::lround(size.height));
    // The picture is kept across frames and remade only when the target's rounded size changes.
    if (!picture_ || picture_->width() != w || picture_->height() != h) picture_ = Texture::createRenderTarget(w, h);
    // Without a picture the subtree is drawn whole, whatever the tiles' progress.
    if (!picture_) {
        Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
        return;
    }
    renderer.pushTarget(picture_.get());
    // The reused picture still holds the last frame, so it is wiped to transparent first.
    renderer.clear(Color4B(0, 0, 0, 0));
    // Parent opacity and colour go in here; drawTiles therefore adds only each tile's own alpha.
    Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
    renderer.popTarget();
    drawTiles(renderer);
}

void GridNode::drawTiles(Renderer& renderer) {
    float w = static_cast<float>(picture_->width()), h = static_cast<float>(picture_->height());
    float tw = w / static_cast<float>(cols_), th = h / static_cast<float>(rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            float p = getTileProgress(col, row);
            if (p >= 1) continue;
            // y counts from the bottom, the source from the top: with h 600 and three rows, row 0
            // reads from 400.
            float x = static_cast<float>(col) * tw, y = static_cast<float>(row) * th;
            Vec2 centre(x + tw / 2, y + th / 2);
            // At p 0.25 a 100-wide tile gets half-width 37.5, and alpha 191 below.
            Vec2 half(tw / 2 * (1 - p), th / 2 * (1 - p));
            const Vec2 corners[4] = {centre + Vec2(-half.x, -half.y), centre + Vec2(half.x, -half.y),
                                     centre + Vec2(-half.x, half.y), centre + Vec2(half.x, half.y)};
            // The picture's rows run from the top.
            Rect source(x, h - y - th, tw, th);
            auto alpha = static_cast<uint8_t>(std::lround(255 * (1 - p)));
            renderer.drawQuadCorners(picture_.get(), corners, source, Color4B(255, 255, 255, alpha), BlendMode::Normal);
        }
    }
}

void GridNode::describe(JsonWriter& out) const {
    out.field("gridCols", cols_);
    out.field("gridRows", rows_);
}

}  // namespace eng

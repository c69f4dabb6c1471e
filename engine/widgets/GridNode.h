#pragma once
// A node whose subtree can be shown through a grid of tiles. While a grid is set,
// the subtree is drawn into an off-screen picture the size of the current target
// and then shown tile by tile, each tile shrunk about its centre and faded by its
// own progress (0: as drawn, 1: gone). Without a grid it draws like any node.

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class GridNode : public Node {
public:
    static RefPtr<GridNode> create();
    const char* typeName() const override { return "GridNode"; }

    // cols × rows tiles over the target, tile (0, 0) at the bottom left, all at progress 0.
    void setGrid(int cols, int rows);
    // Back to plain drawing.
    void resetGrid();
    bool isGridActive() const { return cols_ > 0; }
    int getGridCols() const { return cols_; }
    int getGridRows() const { return rows_; }
    void setTileProgress(int col, int row, float progress);
    float getTileProgress(int col, int row) const;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    void describe(JsonWriter& out) const override;

private:
    bool validTile(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    void drawTiles(Renderer& renderer);

    int cols_ = 0, rows_ = 0;
    std::vector<float> progress_;
    RefPtr<Texture> picture_;
};

}  // namespace eng

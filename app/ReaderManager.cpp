/*
 * Loads studio layouts and fits their root node to the window. Loading passes the root through
 * fitNode, which first picks a scale from the ratio of window to design size, then an anchor and
 * position from a table. The order matters, because the position is worked out from the scaled
 * extents. The action variant adds the file's timeline on top of the same path, and a failed load
 * comes back as null.
 */
#include "app/ReaderManager.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/studio/SceneReader.h"

using namespace eng;

namespace {

struct Fit {
    float sx, sy;
};

// For a 1024 by 680 design in a 2048 by 1020 window, fx is 2 and fy is 1.5: cover gives 2 on both
// axes, fit gives 1.5 on both, and stretch gives 2 and 1.5.
Fit scaleFor(int scale, Size win, float dW, float dH) {
    float fx = win.width / dW, fy = win.height / dH;
    switch (scale) {
        case SCALE_COVER: return {std::max(fx, fy), std::max(fx, fy)};
        case SCALE_FIT: return {std::min(fx, fy), std::min(fx, fy)};
        case SCALE_STRETCH: return {fx, fy};
        case SCALE_FIT_WIDTH: return {fx, fx};
        case SCALE_FIT_HEIGHT: return {fy, fy};
        default: return {1, 1};
    }
}

// Each row holds factors for one alignment: wx and hy pick a point of the window, ax and ay step
// back from it by a share of the layout's size. Rows that set an anchor need no step back.
struct Placement {
    bool setsAnchor;
    Vec2 anchor;
    // position = (W·wx + w·ax, H·hy + h·ay) with w, h the scaled design extents
    float wx, ax, hy, ay;
};

// Index by ALIGNTYPE; anything outside 2..10 behaves like ALIGN_NONE.
// clang-format off
const Placement kPlacements[] = {
    /* 0 unused     */ {false, {}, 0, 0, 0, 0},
    /* NONE         */ {false, {}, 0, 0, 0, 0},
    /* CENTER       */ {true, {0.5f, 0.5f}, 0.5f, 0, 0.5f, 0},
    /* LEFT_BOTTOM  */ {false, {}, 0, 0, 0, 0},
    /* LEFT_TOP     */ {false, {}, 0, 0, 1, -1},
    /* LEFT_CENTER  */ {false, {}, 0, 0, 0.5f, -0.5f},
    /* CENTER_TOP   */ {false, {}, 0.5f, -0.5f, 1, -1},
    /* RIGHT_BOTTOM */ {true, {1, 0}, 1, 0, 0, 0},
    /* RIGHT_TOP    */ {false, {}, 1, -1, 1, -1},
    /* RIGHT_CENTER */ {false, {}, 1, -1, 0.5f, -0.5f},
    /* CENTER_BOTTOM*/ {true, {0.5f, 0}, 0.5f, 0, 0, 0},
};
// clang-format on

}  // namespace

ReaderManager* ReaderManager::getInstance() {
    static ReaderManager* instance = new ReaderManager();
    return instance;
}

void ReaderManager::fitNode(Node* root, int align, int scale, float dW, float dH) {
    // Also keeps scaleFor from dividing by zero; the node is left untouched.
    if (!root || dW <= 0 || dH <= 0) return;
    Size win = Director::getInstance()->getWinSize();
    Fit fit = scaleFor(scale, win, dW, dH);
    // A scale type outside this range leaves the root with the scale it already has.
    if (scale >= SCALE_COVER && scale <= SCALE_FIT_HEIGHT) root->setScale(fit.sx, fit.sy);
    root->setPosition(0, 0);
    const Placement& p = kPlacements[(align >= ALIGN_CENTER && align <= ALIGN_CENTER_BOTTOM) ? align : ALIGN_NONE];
    // Read back from the node, so the extents are right even when no scale was set above.
    float w = dW * root->getScaleX(), h = dH * root->getScaleY();
    if (p.setsAnchor) root->setAnchorPoint(p.anchor);
    // With the fit scale of 1.5 from the example at scaleFor, w is 1536 and h is 1020;
    // ALIGN_RIGHT_CENTER then gives x = 2048 - 1536 = 512 and y = 510 - 510 = 0.
    root->setPosition(win.width * p.wx + w * p.ax, win.height * p.hy + h * p.ay);
}

RefPtr<Node> ReaderManager::getNodeFromStudio(const std::string& file, const LayoutFit& fit) {
    RefPtr<Node> root = SceneReader::loadNode(file);
    // A null root needs no check here, since fitNode returns at once on null.
    fitNode(root.get(), fit.align, fit.scale, fit.designWidth, fit.designHeight);
    return root;
}

RefPtr<Node> ReaderManager::getActionNodeFromStudio(const std::string& file, const LayoutFit& fit, Timeline timeline) {
    RefPtr<Node> root = getNodeFromStudio(file, fit);
    if (!root) return root;
    // A file without a timeline still gives its layout, just without movement.
    if (RefPtr<Action> played = SceneReader::loadTimeline(file, timeline == Timeline::Loop)) root->runAction(played.get());
    return root;
}

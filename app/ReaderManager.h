#pragma once
// Loads editor scene files and fits them to the window.

#include <string>

#include "app/DesignSize.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

enum ALIGNTYPE {
    ALIGN_NONE = 1,
    ALIGN_CENTER = 2,
    ALIGN_LEFT_BOTTOM = 3,
    ALIGN_LEFT_TOP = 4,
    ALIGN_LEFT_CENTER = 5,
    ALIGN_CENTER_TOP = 6,
    ALIGN_RIGHT_BOTTOM = 7,
    ALIGN_RIGHT_TOP = 8,
    ALIGN_RIGHT_CENTER = 9,
    ALIGN_CENTER_BOTTOM = 10,
};

enum SCALETYPE {
    SCALE_NONE = 1,
    SCALE_COVER = 2,
    SCALE_FIT = 3,
    SCALE_STRETCH = 4,
    SCALE_FIT_WIDTH = 5,
    SCALE_FIT_HEIGHT = 6,
};

// How a loaded layout meets the window.
struct LayoutFit {
    int align = ALIGN_CENTER;  // ALIGNTYPE
    int scale = SCALE_FIT;     // SCALETYPE
    float designWidth = kDesignWidth;
    float designHeight = kDesignHeight;
};

// Whether a layout's timeline plays once or over and over.
enum class Timeline { Once, Loop };

class ReaderManager {
public:
    static ReaderManager* getInstance();
    // The file's root node, scaled and placed; null when the file cannot be read.
    eng::RefPtr<eng::Node> getNodeFromStudio(const std::string& file, const LayoutFit& fit);
    // The same, with the file's timeline running on the root from frame 0.
    eng::RefPtr<eng::Node> getActionNodeFromStudio(const std::string& file, const LayoutFit& fit, Timeline timeline);
    // The fitting alone, on a node already loaded.
    static void fitNode(eng::Node* root, int align, int scale, float designWidth, float designHeight);

private:
    ReaderManager() = default;
};

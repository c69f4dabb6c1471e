#pragma once
// The two layouts every story screen stands on: a backdrop that covers the
// window (the view's UIBgNode) and the stage in front of it, fitted whole into
// the window with its timeline looping (the view's UINode).

#include <string>

class BaseView;

// A file that cannot be read leaves that layout out; the view stays usable.
void loadStoryLayouts(BaseView* view, const std::string& backdropFile, const std::string& stageFile, int stageAlign);

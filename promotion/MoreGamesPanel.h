#pragma once
// Opens the more-games panel over the running scene, from the exit dialog and
// the more-games buttons alike.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

using MoreGamesPanelMaker = eng::RefPtr<eng::Node> (*)();
void setMoreGamesPanelMaker(MoreGamesPanelMaker maker);

// Adds a new panel to the running scene; logs once per call when there is none to make.
void openMoreGamesPanel();

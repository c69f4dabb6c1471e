#pragma once
#include "engine/scene/Scene.h"

// A small scene to see the engine at work until the game's screens exist:
// a backdrop, and a gem to drag around ("gem", on "backdrop").
eng::RefPtr<eng::Scene> createTestScene();

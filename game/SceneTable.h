#pragma once

// Tells the scene manager how each scene's view is made; screens register here as they exist.
void registerSceneViews();

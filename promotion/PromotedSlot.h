#pragma once
// What every promotion panel does to a slot of its layout: the spinner it shows
// while the slot's icon is on its way, the application's name and icon in the
// slot, and the lookup of a tapped slot's application by the slot's name.

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "promotion/AppManager.h"

namespace promoted {

inline constexpr const char* kSpinnerPicture = "yinsizhengcekuang/video_loading.png";
inline constexpr const char* kSpinnerName = "app_loading";
inline constexpr const char* kNewBadgePicture = "apps/more_new.png";

// The waiting wheel: named "app_loading", turning 360 degrees every 8 s for ever.
eng::RefPtr<eng::Sprite> makeSpinner();

// Gives the slot its application: white, its "name" text shows app_name, and the
// slot itself is renamed app_name so a tap finds the application again.
// Visibility is the panel's business (some show the name before the icon).
void labelSlot(eng::Node* slot, const APP_TYPE& app);

// The icon drawn in the slot: under the slot's own children (local z -1), at
// its centre, each axis scaled to the slot's content size.
eng::Sprite* addIconSprite(eng::Node* slot, eng::Texture& icon);
// The same with the scale the caller works out from the icon's size.
eng::Sprite* addIconSprite(eng::Node* slot, eng::Texture& icon, float scaleX, float scaleY);

// The first entry named `name`, or null (a slot not filled yet keeps its layout name).
const APP_TYPE* findApp(const std::vector<APP_TYPE>& apps, const std::string& name);

// 0 ... count-1: every app of a list still to be picked.
std::vector<int> allIndices(int count);
// Takes one candidate at a random place (rand() modulo their number) and
// removes it, so no app is picked twice; -1 when none is left.
int takeRandom(std::vector<int>& candidates);

// The name as a small button shows it: whole up to 36 bytes; longer, its first
// 36 bytes, or 33 plus one per "-" when it has any; never cut inside a UTF-8 character.
std::string shortName(const std::string& name);

}  // namespace promoted

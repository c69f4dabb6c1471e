/*
 * Dresses a layout slot as an app, with its name and icon, and supplies the lookups and random
 * draws around that. labelSlot names the slot after its app, and findApp later uses that name to
 * get from a tapped slot back to the list entry.
 */
#include "promotion/PromotedSlot.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "promotion/ShownName.h"

using namespace eng;

namespace promoted {

RefPtr<Sprite> makeSpinner() {
    RefPtr<Sprite> spinner = Sprite::create(kSpinnerPicture);
    spinner->setName(kSpinnerName);
    spinner->runAction(RepeatForever::create(RotateBy::create(8.0, 360)));
    return spinner;
}

void labelSlot(Node* slot, const APP_TYPE& app) {
    if (!slot) return;
    slot->setColor(Color3B{255, 255, 255});
    showFittedName(dynamic_cast<Label*>(slot->getChildByName("name")), app.app_name, slot);
    slot->setName(app.app_name);  // the whole name: taps find the app by it
}

// Stretches the icon to fill the slot, each axis on its own: 256 x 256 in a slot of 128 x 64 gets
// scales 0.5 and 0.25. An icon without area is refused, which avoids a division by zero.
Sprite* addIconSprite(Node* slot, Texture& icon) {
    if (!slot || icon.width() <= 0 || icon.height() <= 0) return nullptr;
    Size s = slot->getContentSize();
    return addIconSprite(slot, icon, s.width / static_cast<float>(icon.width()),
                         s.height / static_cast<float>(icon.height()));
}

Sprite* addIconSprite(Node* slot, Texture& icon, float scaleX, float scaleY) {
    if (!slot || icon.width() <= 0 || icon.height() <= 0) return nullptr;
    // Every slot showing this app draws the one picture the app list holds.
    RefPtr<Sprite> sprite = Sprite::createWithTexture(&icon);
    Size s = slot->getContentSize();
    sprite->setPosition(Vec2(s.width / 2, s.height / 2));
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    slot->addChild(sprite.get(), -1);
    return sprite.get();
}

// The first match wins if names repeat. The pointer leads into the vector and is good until the
// vector changes.
const APP_TYPE* findApp(const std::vector<APP_TYPE>& apps, const std::string& name) {
    auto it = std::find_if(apps.begin(), apps.end(), [&](const APP_TYPE& a) { return a.app_name == name; });
    return it == apps.end() ? nullptr : &*it;
}

std::vector<int> allIndices(int count) {
    std::vector<int> indices;
    // A negative count would turn into a huge size without the max.
    indices.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) indices.push_back(i);
    return indices;
}

// Returns a candidate and removes it, so repeated calls give no entry twice; -1 means none are
// left.
int takeRandom(std::vector<int>& candidates) {
    if (candidates.empty()) return -1;
    size_t at = static_cast<size_t>(std::rand()) % candidates.size();
    int pick = candidates[at];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    return pick;
}

// Lengths are in bytes, not characters. Up to 36 bytes pass whole; a longer name keeps 36, or 33
// plus its number of dashes, so two dashes keep 35.
std::string shortName(const std::string& name) {
    constexpr size_t kLongest = 36;
    if (name.size() <= kLongest) return name;
    size_t dashes = static_cast<size_t>(std::count(name.begin(), name.end(), '-'));
    size_t keep = std::min(name.size(), dashes == 0 ? kLongest : 33 + dashes);
    // Back off to the start of a character, so a cut name is still valid text.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    // If a three-byte character starts at byte 35 and the limit is 36, keep backs off to 35 and
    // the character is dropped whole.
    return name.substr(0, keep);
}

}  // namespace promoted

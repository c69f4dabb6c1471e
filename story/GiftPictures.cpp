#include "story/GiftPictures.h"

#include <initializer_list>

#include "engine/scene/Sprite.h"
#include "state/DataManager.h"
#include "story/LayoutChild.h"

using namespace eng;

namespace {

// Variants are named by a prefix, their numbers joined by "_", and ".png".
std::string numbered(const char* prefix, std::initializer_list<int> numbers) {
    std::string name = prefix;
    const char* separator = "";
    for (int n : numbers) {
        name += separator + std::to_string(n);
        separator = "_";
    }
    return name + ".png";
}

void setPicture(Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(picture);
}

// The pictures share one canvas, so each part sits at the centre of the body.
void dressPart(Node* liwu, const char* name, const std::string& picture) {
    Node* part = layoutChild(liwu, name);
    if (!part) return;
    setPicture(part, picture);
    const Size& body = liwu->getContentSize();
    part->setPosition(body.width / 2, body.height / 2);
}

// The number after a box's own picture: its lid, and the whole box with its shadow.
constexpr int kLid = 1;
constexpr int kWhole = 2;

}  // namespace

std::string giftBoxPicture(int box) { return numbered("ygt_dabao/ygt_hezi", {box}); }

std::string giftLidPicture(int box) { return numbered("ygt_dabao/ygt_hezi", {box, kLid}); }

std::string giftShadowPicture(int box) { return numbered("ygt_dabao/ygt_hezi", {box, kWhole}); }

std::string giftPatternPicture(int box, int pattern) { return numbered("ygt_dabao/ygt_hezihw", {box, pattern}); }

std::string giftBowPicture(int bow) { return numbered("ygt_dabao/ygt_duandaihua", {bow}); }

void dressGift(Node* liwu) {
    if (!liwu) return;
    DataManager* data = DataManager::getInstance();
    int box = data->getHeZi_He();
    setPicture(liwu, giftShadowPicture(box));
    dressPart(liwu, "hezi", giftBoxPicture(box));
    dressPart(liwu, "huawen", giftPatternPicture(box, data->getHeZi_HuaWen()));
    dressPart(liwu, "gaizi", giftLidPicture(box));
    dressPart(liwu, "hudiejie", giftBowPicture(data->getHeZi_HuDieJie()));
}

#include "story/GiftPictures.h"

#include "engine/scene/Sprite.h"
#include "state/DataManager.h"
#include "story/LayoutChild.h"

using namespace eng;

namespace {
const std::string kFolder = "ygt_dabao/";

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
}  // namespace

std::string giftBoxPicture(int box) { return kFolder + "ygt_hezi" + std::to_string(box) + ".png"; }

std::string giftLidPicture(int box) { return kFolder + "ygt_hezi" + std::to_string(box) + "_1.png"; }

std::string giftShadowPicture(int box) { return kFolder + "ygt_hezi" + std::to_string(box) + "_2.png"; }

std::string giftPatternPicture(int box, int pattern) {
    return kFolder + "ygt_hezihw" + std::to_string(box) + "_" + std::to_string(pattern) + ".png";
}

std::string giftBowPicture(int bow) { return kFolder + "ygt_duandaihua" + std::to_string(bow) + ".png"; }

void dressGift(Node* liwu) {
    if (!liwu) return;
    DataManager* data = DataManager::getInstance();
    int box = data->getHeZi_He();
    setPicture(liwu, giftShadowPicture(box));
    dressPart(liwu, "huawen", giftPatternPicture(box, data->getHeZi_HuaWen()));
    dressPart(liwu, "gaizi", giftLidPicture(box));
    dressPart(liwu, "hudiejie", giftBowPicture(data->getHeZi_HuDieJie()));
}

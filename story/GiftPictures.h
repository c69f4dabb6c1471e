#pragma once
// The pictures of the gift box, built from the three choices made at the
// packaging machines (the options' tags, kept in DataManager). Every gift
// picture is drawn on one canvas, in place, so a box, its pattern, lid and bow
// lie exactly over each other when their sprites share a centre.

#include <string>

namespace eng {
class Node;
}

std::string giftBoxPicture(int box);
std::string giftLidPicture(int box);
// The box seen whole with its flat shadow: the wrapped gift's body.
std::string giftShadowPicture(int box);
// Patterns are cut to the shape of their box.
std::string giftPatternPicture(int box, int pattern);
std::string giftBowPicture(int bow);

// Dresses a gift node ("liwu", with children "hezi", "huawen", "gaizi",
// "hudiejie") as the stored choices make it: the whole box as its body, the
// front with the window, pattern, lid and bow, each part centred on the body.
// Missing children are left out.
void dressGift(eng::Node* liwu);

#pragma once
// Pictures made smaller by averaging: a downloaded picture far larger than
// where it is shown keeps only the pixels it can show.

#include "engine/render/Image.h"

namespace eng {

// `image` itself when both sides are at most `maxSide`; otherwise shrunk, its
// sides in the same proportion, so the longer one is `maxSide`.
Image scaledToFit(const Image& image, int maxSide);

}  // namespace eng

#pragma once
// Shows the saved picture of the finished piece over a placeholder. The saved
// picture is window-sized; its sprite's anchor marks where the piece stood on
// the window, and its content size (or the picture node's) is the size the
// piece was shown at. So the picture is drawn whole, pinned by that anchor to
// the placeholder's position, and scaled so that the piece takes the
// placeholder's displayed size.

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace eng {
class RenderTexture;
}

// A new sprite of `picture` put into the placeholder's parent in its place
// (the placeholder itself is left to the caller). Null, with a log line, when
// the picture says nothing about the piece's size.
eng::RefPtr<eng::Sprite> placeSaveFace(eng::RenderTexture* picture, eng::Node* placeholder);

// The name of a kind of jewellery's placeholder in a gift box, null for an unknown kind.
const char* savedPiecePlaceholder(int guanKa);

// Shows the stored saved piece inside a wrapped gift's window. `windows` holds
// the placeholders by kind of jewellery in the gift's own coordinates (the same
// for every gift, as all gift pictures share one canvas); the piece goes into
// `gift` at the placeholders' z-order, between the box's back and its front.
// Nothing is shown without a saved piece or a placeholder for the current kind.
void showSavedPieceInGift(eng::Node* gift, const eng::Node* windows);

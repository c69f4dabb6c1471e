#pragma once
// The finished piece as the confirmation shows it off: drawn where it stands
// on the screen into a window-sized picture, cut down to the box its parts cover,
// so that the popup can put it, whole and at full brightness, in front of its
// rays and fit it into the space between the ribbon and the buttons.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

// A sprite of what `piece` draws, its content size that of the box its shown parts
// cover (whole window pixels); null, with a log line, when there is no piece or none shows.
eng::RefPtr<eng::Sprite> pieceOnShow(eng::Node* piece);

// The scale that fits a picture of `size` into `box`, never above `most`.
float fitInto(eng::Size size, eng::Size box, float most);

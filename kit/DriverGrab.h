#pragma once
// What the driver's drag commands (drop, rub, list-drop, drag-node) check after their press: that it picked up the
// node they name. A press can be swallowed without a word: the copy of a missed drop still flying home holds the
// touches up, a picker sliding in takes them, a locked icon stays put. Such a press begins no drag and stops the
// script, where the old test (some carried picture exists) let it go on and drag nothing.

#include <functional>
#include <string>

#include "engine/scene/Node.h"

// The picture being carried ("drop_view" on the effect layer), or null.
eng::Node* carriedPicture();

// Carries out `press` and answers whether it began a drag of `source`: a carried picture that was not there
// before, held by a view whose source is `source`, inside it or around it. False with `error` naming `path`
// otherwise.
bool pressPicksUp(eng::Node* source, const std::string& path, const std::function<void()>& press,
                  std::string& error);

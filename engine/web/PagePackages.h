#pragma once
// The page fetches its resources in two packages: what the first screens use comes before
// the game starts, the rest (the workshops and what follows them) while the player reads
// (web/shell.html). A file not found while the second is on its way is waited for.

#include <string>

namespace eng {

// When the second package is still on its way (and may bring `name`): waits on the engine's thread
// (the page goes on drawing meanwhile) until it has arrived or failed, and answers true, so the
// caller looks again. Answers false at once otherwise.
bool waitForLaterPackage(const std::string& name);

}  // namespace eng

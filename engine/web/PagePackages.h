#pragma once
// The page fetches its resources in two packages: what the first screens use comes before
// the game starts, the rest (the workshops, the hall, the music and what follows them) while
// the player reads (web/shell.html). A picture not found while the second is on its way is
// waited for; a sound is not (the game would stop for it): music starts once it lands.

#include <functional>
#include <string>

namespace eng {

// When the second package is still on its way (and may bring `name`): waits on the engine's thread
// (the page goes on drawing meanwhile) until it has arrived or failed, and answers true, so the
// caller looks again. Answers false at once otherwise.
bool waitForLaterPackage(const std::string& name);

// True while the second package is still on its way and may bring `name`; never waits.
bool laterPackageBrings(const std::string& name);

// Calls `settled` once on the engine's thread after the second package has arrived or failed
// (soon after this call when it is not on its way).
void whenLaterPackageSettles(std::function<void()> settled);

}  // namespace eng

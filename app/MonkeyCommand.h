#pragma once
// `monkey SEED EVENTS [STUCK_SECONDS]`: the seeded random player of
// engine/driver/Monkey.h over the whole game, from wherever the script is.

#include <functional>
#include <string>

// `where` names the place the watchdog watches (scene, view, workshop step).
void registerMonkeyCommand(std::function<std::string()> where);

#pragma once
// `monkey SEED EVENTS [STUCK_SECONDS]`: the seeded random player of
// engine/driver/Monkey.h over the whole game, from wherever the script is.

#include <functional>
#include <string>
#include <vector>

// `where` names the place the watchdog watches (scene, view, workshop step);
// `showTheWay` gives the driver lines of the gesture the game's hint shows now.
void registerMonkeyCommand(std::function<std::string()> where,
                           std::function<std::vector<std::string>()> showTheWay = nullptr);

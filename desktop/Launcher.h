#pragma once
// Starting a desktop helper program (xdg-open, xdg-email) without a shell: the
// arguments go to the program exactly as given, so no link can smuggle in a command.

#include <functional>
#include <string>
#include <vector>

// argv[0] is looked up in PATH. True when the program started.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

// Starts the program and returns at once; a background thread collects it when it ends.
bool spawnDetached(const std::vector<std::string>& argv);

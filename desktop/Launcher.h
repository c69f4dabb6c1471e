#pragma once
// Starting a desktop helper program (xdg-open, xdg-email) without a shell: the
// arguments go to the program exactly as given, so no link can smuggle in a command.

#include <functional>
#include <string>
#include <vector>

// Told, once the helper has ended, whether it did its job (exit status 0). The
// xdg helpers end once they have handed the work to the browser or mail program,
// and fail with a status when they found none. Called on a background thread.
using HelperDone = std::function<void(bool succeeded)>;

// argv[0] is looked up in PATH. True when the program started; `done` follows later.
using Launcher = std::function<bool(const std::vector<std::string>& argv, HelperDone done)>;

// Starts the program and returns at once; a background thread collects it when it ends.
bool spawnDetached(const std::vector<std::string>& argv, HelperDone done = nullptr);

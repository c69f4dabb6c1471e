#pragma once
// What `trinketta --help` and `--version` print beyond the engine's options.

#include <string>

// The host option and where this user's settings, screenshots and log go.
std::string desktopUsage();
std::string versionLine();

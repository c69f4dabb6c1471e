#pragma once
// What `trinketta --help` and `--version` print beyond the engine's options.

#include <string>

// The host options, where this user's settings, screenshots and log go, and the resources in use.
std::string desktopUsage(const std::string& resources);
std::string versionLine();

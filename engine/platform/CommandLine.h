#pragma once
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace eng {

// Reads the engine's options; answers false with `error` set on a bad option.
bool parseCommandLine(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
const char* commandLineUsage();

}  // namespace eng

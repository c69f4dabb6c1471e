#pragma once
// The automation driver's `host ...` commands and `print host` (docs/host.md).

void registerHostDriverCommands();

#include <string>

// What the scripted host's text method answers from now on; false with `error`
// for an unknown method, one that answers nothing, or no scripted host in use.
bool setScriptedAnswer(const std::string& method, const std::string& text, std::string& error);

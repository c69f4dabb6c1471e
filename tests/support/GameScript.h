#pragma once
// Plays driver scripts in the real game, headless, from a fresh data folder,
// starting where the whole necklace order's script stands at a given line.

#include <filesystem>
#include <string>

#include "support/ShellRun.h"

// Scripts of tests/scripts, named with spaces between them ("ring_start.txt
// to_the_hall.txt ring_order.txt"), one after the other.
std::string scriptText(const std::string& scripts);

// Those scripts up to, not including, the first line equal to `before`; all of
// them when no line is.
std::string scriptBefore(const std::string& before, const std::string& script = "whole_necklace_order.txt");

// Runs `script` in `folder` (made when missing), where screenshots land too;
// `options` go to the game as they stand ("--size 2048x1536").
ShellRun playScript(const std::string& script, const std::filesystem::path& folder, const std::string& options = "");
// The same on the data folder `folder`/data as it stands (a returning player, a second launch).
ShellRun playScriptOnData(const std::string& script, const std::filesystem::path& folder,
                          const std::string& options = "");

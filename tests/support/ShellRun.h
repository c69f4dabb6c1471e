#pragma once
// Runs the real game (or any command) through the shell and keeps what it printed.

#include <filesystem>
#include <string>
#include <vector>

struct ShellRun {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string output;
};

// Standard output and standard error together.
ShellRun runShell(const std::string& command);
std::string quoted(const std::filesystem::path& p);
// The "state scene=..." lines a driver script printed, in order.
std::vector<std::string> stateLines(const std::string& output);

// Plays tests/scripts/<script> in the real game, headless, from a fresh `folder`
// (its screenshots stay there to be looked at; settings go to its data/).
ShellRun runDriverScript(const std::filesystem::path& folder, const std::string& options, const std::string& script);
// Fails the test unless every line shows in the output, in this order.
void expectInOrder(const ShellRun& run, const std::vector<std::string>& lines);

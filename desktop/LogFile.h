#pragma once
// The log of a game started from the desktop, where nobody sees standard error:
// each run's lines also go to a file, the previous run's kept beside it.

#include <filesystem>

// $XDG_STATE_HOME/trinketta/trinketta.log, else ~/.local/state/trinketta/trinketta.log;
// empty when there is no home folder.
std::filesystem::path logFilePath();

// Starts copying every log line to logFilePath() (the old file becomes trinketta.log.old).
// False, with a line on standard error, when the file cannot be made.
bool startLogFile();

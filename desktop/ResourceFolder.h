#pragma once
// Where the runtime resources are, found from the program's own location so an
// installed tree works wherever it was installed.

#include <filesystem>
#include <string>

// The first existing of: <program folder>/resources (a build tree),
// <program folder>/../share/trinketta/resources (an installed tree), `fallback`.
std::string findResourceFolder(const std::filesystem::path& program, const std::string& fallback);

// This process's program file (from /proc/self/exe); empty when unknown.
std::filesystem::path runningProgram();

#include "support/GameScript.h"

#include <fstream>

namespace fs = std::filesystem;

std::string scriptBefore(const std::string& before, const std::string& script) {
    std::ifstream in(fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts" / script);
    std::string line, text;
    while (std::getline(in, line) && line != before) text += line + "\n";
    return text;
}

ShellRun playScript(const std::string& script, const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "script.txt") << script;
    fs::remove_all(folder / "data");
    return runShell("cd " + quoted(folder) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                    quoted(TRINKETTA_BINARY) + " --headless --resources " + quoted(TRINKETTA_RESOURCES) +
                    " --data-dir data --script script.txt");
}

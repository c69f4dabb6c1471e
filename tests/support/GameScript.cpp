/*
 * Joins driver scripts from the scripts folder beside the test data and runs the game binary on
 * the result through the shell. playScript only clears the saved data, then hands over to
 * playScriptOnData.
 */
#include "support/GameScript.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

std::string scriptText(const std::string& scripts) {
    std::istringstream names(scripts);
    std::string text;
    for (std::string name; names >> name;) {
        std::ifstream in(fs::path(TRINKETTA_TEST_DATA).parent_path() / "scripts" / name);
        // A file that cannot be opened adds nothing. Nothing is put between files either, so each
        // must end in a newline.
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return text;
}

std::string scriptBefore(const std::string& before, const std::string& script) {
    std::istringstream in(scriptText(script));
    std::string line, text;
    while (std::getline(in, line) && line != before) text += line + "\n";
    return text;
}

ShellRun playScript(const std::string& script, const fs::path& folder, const std::string& options) {
    fs::remove_all(folder / "data");
    return playScriptOnData(script, folder, options);
}

ShellRun playScriptOnData(const std::string& script, const fs::path& folder, const std::string& options) {
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the game reads it.
    std::ofstream(folder / "script.txt") << script;
    // The cd makes the relative data and script.txt land in the folder.
    return runShell("cd " + quoted(folder) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                    quoted(TRINKETTA_BINARY) + " --headless --resources " + quoted(TRINKETTA_RESOURCES) +
                    " --data-dir data --script script.txt " + options);
}

/*
 * Runs shell commands for the tests and picks apart what they print. The driver run builds one
 * command line from quoted paths and hands it to `runShell`, whose result then goes to
 * `stateLines` or `expectInOrder`.
 */
#include "support/ShellRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

ShellRun runShell(const std::string& command) {
    ShellRun r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    // With no pipe the caller gets status -1 and empty output.
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::vector<std::string> stateLines(const std::string& output) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < output.size()) {
        size_t end = output.find('\n', at);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(at, end - at);
        // `rfind` from position 0 matches only at the line's start.
        if (line.rfind("state scene=", 0) == 0) lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

ShellRun runDriverScript(const std::filesystem::path& folder, const std::string& options, const std::string& script) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::path scripts = std::filesystem::path(TRINKETTA_TEST_DATA).parent_path() / "scripts";
    // `data` is a relative path, so the `cd` decides where settings land.
    return runShell("cd " + quoted(folder) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                    quoted(TRINKETTA_BINARY) + " --headless " + options + " --resources " +
                    quoted(TRINKETTA_RESOURCES) + " --data-dir data --script " + quoted(scripts / script));
}

void expectInOrder(const ShellRun& run, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << line << "\n" << run.output;
        // Searching resumes after the match, so a line listed twice must be printed twice.
        at = found + line.size();
    }
}

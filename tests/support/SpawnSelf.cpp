/*
 * Launches the running test binary again through posix_spawn, with a filter for one test and a
 * copy of the environment plus one variable. It does not wait for the child; that is left to the
 * caller.
 */
#include "support/SpawnSelf.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {

std::string selfPath() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no terminating null, so the length comes from n.
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
}

}  // namespace

pid_t spawnSelfTest(const std::string& test, const std::string& variable, const std::string& value) {
    std::string self = selfPath(), filter = "--gtest_filter=" + test;
    std::string also = "--gtest_also_run_disabled_tests";
    std::vector<char*> argv = {self.data(), also.data(), filter.data(), nullptr};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(variable + "=" + value);
    // Taken only once env is complete, since a growing vector would move its strings and leave
    // these pointers dangling.
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

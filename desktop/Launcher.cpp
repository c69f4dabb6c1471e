/*
 * Starts a child process from an argument list and leaves a detached thread waiting for its exit,
 * so the caller never blocks on the helper.
 */
#include "desktop/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

bool spawnDetached(const std::vector<std::string>& argv, HelperDone done) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the array by this null pointer; the strings themselves still
    // belong to argv.
    args.push_back(nullptr);
    pid_t pid = 0;
    int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (err != 0) {
        eng::logWarning("host: cannot start %s: %s", argv[0].c_str(), std::strerror(err));
        return false;
    }
    // Reap the helper so it leaves no zombie, and say how it ended.
    std::thread([pid, done = std::move(done)] {
        int status = 0;
        bool ended = waitpid(pid, &status, 0) == pid;
        // A helper killed by a signal or a failed wait counts as false, just like a non-zero exit
        // status.
        if (done) done(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return true;
}

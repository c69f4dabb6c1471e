/*
 * Runs the Python promotion server as a child process while the object lives. The constructor
 * starts it with a port file in a temporary folder and polls that file; base() and control() build
 * their addresses from the port found there. The destructor ends the process before it deletes the
 * folder.
 */
#include "support/PromotionServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/ShellRun.h"

extern char** environ;

namespace {
std::filesystem::path serverFolder() {
    return std::filesystem::path(TRINKETTA_TEST_DATA) / ".." / ".." / "tools" / "promotion-server";
}
}  // namespace

std::string PromotionServer::caFile() { return (serverFolder() / "tls" / "test-ca.pem").lexically_normal().string(); }

PromotionServer::PromotionServer(const std::vector<std::string>& args) {
    tls_ = std::find(args.begin(), args.end(), "--tls") != args.end();
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/trinketta-server-XXXXXX";
    if (!mkdtemp(pattern)) return;
    dir_ = pattern;
    std::string portFile = dir_ + "/port";
    std::vector<std::string> argv{"python3", (serverFolder() / "server.py").string(), "--port-file", portFile,
                                  "--icons", std::string(TRINKETTA_RESOURCES) + "/promotion-server/icons"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    raw.reserve(argv.size() + 1);
    // The pointers lead into argv's strings, so argv must not change between here and the spawn.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "python3", nullptr, nullptr, raw.data(), environ) != 0) return;
    pid_ = pid;
    // Real process start-up: wait on the wall clock, but not for ever.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(portFile);
        if (in >> port_ && port_ > 0) return;
        // A file that is absent or still empty gives no port, so it is opened afresh after 20 ms.
        port_ = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
}

PromotionServer::~PromotionServer() {
    stop();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

void PromotionServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waiting after the signal reaps the child, which would otherwise stay as a zombie. The
        // pid_ of -1 set below lets a second stop(), such as the destructor's, do nothing.
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    port_ = 0;
}

std::string PromotionServer::base() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void PromotionServer::control(const std::string& query) const {
    // With TLS, Python checks the server against the test CA file instead of the system's store.
    std::string context = tls_ ? "ssl.create_default_context(cafile=sys.argv[2])" : "None";
    runShell("python3 -c 'import ssl, sys, urllib.request; urllib.request.urlopen(sys.argv[1], context=" + context +
             ").read()' " + ::quoted(base() + "/control?" + query) + " " + ::quoted(caFile()));
}

#pragma once
// A tiny HTTP server on 127.0.0.1 for the client tests: each path answers with
// scripted raw bytes, or stalls (reads the request and never answers).

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ScriptedReply {
    std::string raw;     // sent as-is: status line, headers, body
    bool stall = false;  // hold the connection open until the client gives up
};

// A complete answer with a Content-Length and `extraHeaders` ("Name: value\r\n" lines).
ScriptedReply httpReply(int status, const std::string& body, const std::string& extraHeaders = "");

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void route(const std::string& path, ScriptedReply reply);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    // How many requests for `path` have arrived so far.
    int hits(const std::string& path);

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, ScriptedReply> routes_;
    std::map<std::string, int> hits_;
    std::vector<std::thread> connections_;  // accept thread only, joined at the end
    std::thread acceptThread_;
};

// A port on 127.0.0.1 that nobody listens on (bound, then closed).
int closedLocalPort();

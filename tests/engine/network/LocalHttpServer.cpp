/*
 * Serves scripted replies on the loopback address, with one thread that accepts and one more per
 * connection. A connection carries a single request: serve() reads its head, counts the path,
 * copies the matching reply under the mutex, then sends it or stalls. The blocking waits for input
 * go through readable(), which returns after a short time so that the loops can notice stopping_.
 */
#include "tests/engine/network/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Roughly how long an idle thread may take to notice stopping_, and so how long the destructor may
// wait for it.
constexpr int kPollMs = 20;

// Port 0 lets the kernel pick a free port, which getsockname() then reads back, so tests running
// side by side do not clash. On failure it returns -1 and leaves `port` as it was.
int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// Also true on hang-up or error; the accept or recv that follows then reports it.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, kPollMs) > 0;
}

// Takes what lies between the first two spaces: in "GET /ok HTTP/1.1" they are at 3 and 7, so it
// returns the 3 characters from 4, "/ok".
std::string requestPath(const std::string& head) {
    size_t start = head.find(' ');
    if (start == std::string::npos) return "";
    size_t end = head.find(' ', start + 1);
    return head.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

}  // namespace

// The blank line that ends the headers comes straight after `extraHeaders`, so that text must end
// in its own line break.
ScriptedReply httpReply(int status, const std::string& body, const std::string& extraHeaders) {
    ScriptedReply r;
    r.raw = "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    return r;
}

LocalHttpServer::LocalHttpServer() {
    listenFd_ = bindLoopback(port_);
    if (listenFd_ >= 0 && listen(listenFd_, 16) == 0) acceptThread_ = std::thread([this] { acceptLoop(); });
}

// The accept thread is joined first, because it alone adds to connections_; only then can the list
// be walked. The listening socket is closed once nobody polls it.
LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    if (acceptThread_.joinable()) acceptThread_.join();
    for (auto& t : connections_) t.join();
    if (listenFd_ >= 0) close(listenFd_);
}

void LocalHttpServer::route(const std::string& path, ScriptedReply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Takes the lock even to read, since looking up an unknown path inserts it with a count of 0.
int LocalHttpServer::hits(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return hits_[path];
}

void LocalHttpServer::acceptLoop() {
    while (!stopping_) {
        if (!readable(listenFd_)) continue;
        int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void LocalHttpServer::serve(int fd) {
    std::string head;
    char buf[4096];
    while (!stopping_ && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        if (!readable(fd)) continue;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    std::string path = requestPath(head);
    ScriptedReply reply = httpReply(404, "no such route");
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted before any reply goes out, so a test can wait for a request to arrive even on a
        // path that stalls.
        ++hits_[path];
        auto it = routes_.find(path);
        // Copied, so the mutex is not held while a slow client takes the bytes.
        if (it != routes_.end()) reply = it->second;
    }
    if (reply.stall) {
        // Until the client hangs up (its timeout) or the server stops.
        while (!stopping_)
            if (readable(fd) && recv(fd, buf, sizeof buf, 0) <= 0) break;
    } else {
        size_t sent = 0;
        while (!stopping_ && sent < reply.raw.size()) {
            // May take only part of the data, hence the loop. A client that hangs up early, as on
            // a body over its limit, would otherwise raise SIGPIPE and end the test process.
            ssize_t n = send(fd, reply.raw.data() + sent, reply.raw.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        // Tells the client that no more is coming, which is how a reply without a declared length
        // ends.
        shutdown(fd, SHUT_WR);
    }
    close(fd);
}

int closedLocalPort() {
    int port = 0;
    int fd = bindLoopback(port);
    if (fd >= 0) close(fd);
    return port;
}

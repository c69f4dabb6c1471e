#pragma once
// The bundled promotion and policy server (tools/promotion-server), started for
// one test and stopped with it. Listens on 127.0.0.1 on a port of its choosing.

#include <string>
#include <vector>

class PromotionServer {
public:
    // Extra arguments go to the server ("--tls", "--mode", "fail", ...).
    explicit PromotionServer(const std::vector<std::string>& args = {});
    ~PromotionServer();
    PromotionServer(const PromotionServer&) = delete;
    PromotionServer& operator=(const PromotionServer&) = delete;

    bool running() const { return port_ > 0; }
    // "http://127.0.0.1:PORT" (https with --tls).
    std::string base() const;
    // Switches its behaviour while running: normal, fail, delay, malformed, huge, notpicture.
    void control(const std::string& query) const;
    // Stops it; the port is then closed.
    void stop();

    static std::string caFile();

private:
    int pid_ = -1;
    int port_ = 0;
    bool tls_ = false;
    std::string dir_;
};

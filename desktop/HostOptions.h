#pragma once
// The command-line options that pick and prime the host application; the
// engine's own options are left in the argument list.

#include <string>
#include <utility>
#include <vector>

struct HostOptions {
    std::string host;  // "desktop", "scripted" or "" for the default
    // `--host-answer METHOD=TEXT`, in the order given; they need the scripted host.
    std::vector<std::pair<std::string, std::string>> answers;
    bool adDemo = false;  // `--ad-demo`: the desktop host shows advertisements of its own
    // Base addresses of the promotion and policy servers and the authorities to
    // trust for them; empty ones fall back to the environment (see kHostUsage).
    std::string promotionServer;
    std::string policyServer;
    std::string serverCa;
};

extern const char* const kHostUsage;

// Takes `--host NAME`, `--ad-demo` and every `--host-answer METHOD=TEXT` out of `args`.
bool takeHostOptions(std::vector<std::string>& args, HostOptions& options, std::string& error);

// Gives the promotion and policy services their servers: the options, else
// TRINKETTA_PROMOTION_SERVER, TRINKETTA_POLICY_SERVER and TRINKETTA_SERVER_CA; none means offline.
void applyServerOptions(const HostOptions& options);

// Installs the chosen host (the scripted one headless, the desktop one in a
// window, unless said otherwise) and gives it the answers before the game starts.
bool installHost(const HostOptions& options, bool headless, std::string& error);
bool wantsScriptedHost(const HostOptions& options, bool headless);
// The scripted host with the answers given (what installHost does when it chooses it).
bool installScriptedHost(const HostOptions& options, std::string& error);

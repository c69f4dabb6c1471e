/*
 * Turns command-line arguments into a HostOptions and acts on it. takeHostOptions removes the
 * options it knows and leaves the rest in place for the engine. applyServerOptions then passes
 * server addresses on, and installHost picks the desktop or the scripted host through
 * wantsScriptedHost. The parsing and installing functions return false with a message in `error`
 * when options are malformed or do not fit together.
 */
#include "desktop/HostOptions.h"

#include <cstdlib>

#include "desktop/DesktopHost.h"
#include "engine/network/HttpClient.h"
#include "privacy/YinSiZhengCeManager.h"
#include "promotion/AppManager.h"
#include "host/HostDriverCommands.h"
#include "host/ScriptedHost.h"

const char* const kHostUsage =
    "  --host desktop|scripted  the host application (default: desktop in a window, scripted headless)\n"
    "  --host-answer METHOD=TEXT  what the scripted host answers to a text method from launch on (repeatable)\n"
    "  --ad-demo                the desktop host shows a banner, interstitials and reward videos of its own\n"
    "  --promotion-server URL   base address of the promoted-app lists ($TRINKETTA_PROMOTION_SERVER; none: offline)\n"
    "  --policy-server URL      base address of the privacy policy ($TRINKETTA_POLICY_SERVER; none: offline)\n"
    "  --server-ca FILE         certificate authorities to trust for https ($TRINKETTA_SERVER_CA)\n";

namespace {

struct ValueOption {
    const char* flag;
    std::string HostOptions::*field;
};
// Each flag is paired with the field it fills, so another option that takes plain text needs only
// a row here and a member in HostOptions.
constexpr ValueOption kValueOptions[] = {
    {"--promotion-server", &HostOptions::promotionServer},
    {"--policy-server", &HostOptions::policyServer},
    {"--server-ca", &HostOptions::serverCa},
};

std::string orEnvironment(const std::string& value, const char* name) {
    if (!value.empty()) return value;
    const char* env = std::getenv(name);
    // getenv returns null for an unset variable, and a string must not be built from null.
    return env ? env : "";
}

// The value after `args[i]`, erasing both; false when there is none.
bool takeValue(std::vector<std::string>& args, size_t i, std::string& value) {
    if (i + 1 >= args.size()) return false;
    value = args[i + 1];
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
}

const ValueOption* findValueOption(const std::string& arg) {
    for (const ValueOption& option : kValueOptions)
        if (arg == option.flag) return &option;
    return nullptr;
}

}  // namespace

// On false, `args` and `options` keep whatever was taken before the bad option.
bool takeHostOptions(std::vector<std::string>& args, HostOptions& options, std::string& error) {
    // There is no step in the loop head: taking an option erases it, which moves the next argument
    // into place `i`. Only an argument left for the engine advances the index.
    for (size_t i = 0; i < args.size();) {
        std::string value;
        if (args[i] == "--host") {
            if (!takeValue(args, i, value) || (value != "desktop" && value != "scripted")) {
                error = "--host wants desktop or scripted";
                return false;
            }
            options.host = value;
        } else if (args[i] == "--ad-demo") {
            options.adDemo = true;
            args.erase(args.begin() + static_cast<long>(i));
        } else if (args[i] == "--host-answer") {
            // Stays npos both when no value follows and when the value has no '='. The split is at
            // the first '=', so "a=b=c" gives method "a" and text "b=c"; "a=" gives an empty text,
            // and "=b" is refused.
            size_t equals = std::string::npos;
            if (takeValue(args, i, value)) equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--host-answer wants METHOD=TEXT";
                return false;
            }
            options.answers.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else if (const ValueOption* option = findValueOption(args[i])) {
            // An empty value is refused, since an empty field means the option was not given and
            // the environment is asked instead.
            if (!takeValue(args, i, value) || value.empty()) {
                error = std::string(option->flag) + " wants a value";
                return false;
            }
            options.*(option->field) = value;
        } else {
            ++i;
        }
    }
    return true;
}

void applyServerOptions(const HostOptions& options) {
    AppManager::getInstance()->setServer(orEnvironment(options.promotionServer, "TRINKETTA_PROMOTION_SERVER"));
    YinSiZhengCeManager::getInstance()->setServer(orEnvironment(options.policyServer, "TRINKETTA_POLICY_SERVER"));
    std::string ca = orEnvironment(options.serverCa, "TRINKETTA_SERVER_CA");
    // Unlike the two servers, which are set even when empty, the authorities file is passed on
    // only when one is named.
    if (!ca.empty()) eng::HttpClient::getInstance()->setCaFile(ca);
}

bool installHost(const HostOptions& options, bool headless, std::string& error) {
    if (!wantsScriptedHost(options, headless)) {
        // Reached only with an explicit "--host desktop", because answers without a --host choose
        // the scripted host.
        if (!options.answers.empty()) {
            error = "--host-answer needs the scripted host (--host scripted)";
            return false;
        }
        installDesktopHost(options.adDemo);
        return true;
    }
    return installScriptedHost(options, error);
}

bool installScriptedHost(const HostOptions& options, std::string& error) {
    if (options.adDemo) {
        error = "--ad-demo needs the desktop host";
        return false;
    }
    // The scripted host goes in before its answers are set, in the order given; the first one
    // refused stops the loop.
    useScriptedHost();
    for (const auto& [method, text] : options.answers)
        if (!setScriptedAnswer(method, text, error)) {
            error.insert(0, "--host-answer: ");
            return false;
        }
    return true;
}

// An explicit --host wins. Otherwise answers choose the scripted host even in a window, and
// --ad-demo alone keeps the desktop host even headless. Given both without --host, this picks the
// scripted host, and installScriptedHost then refuses the demo.
bool wantsScriptedHost(const HostOptions& options, bool headless) {
    if (!options.host.empty()) return options.host == "scripted";
    return (headless && !options.adDemo) || !options.answers.empty();
}

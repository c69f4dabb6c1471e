/*
 * Adds driver commands that choose the host, script its answers, fire callbacks and print the
 * calls it received. runHost finds the subcommand in a table, checks the argument count and passes
 * on the remaining words. The handlers therefore index their arguments without checking sizes.
 * Each failure returns false with its message in error. All but use and callback need the scripted
 * host installed here, so "host use scripted" comes first.
 */
#include "host/HostDriverCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "host/HostBridge.h"
#include "host/ScriptedHost.h"

namespace {

using Args = eng::Driver::Args;  // the words after the subcommand

// Returns null with error filled in when another host is installed, so callers can simply return
// false.
ScriptedHost* requireScripted(std::string& error) {
    ScriptedHost* host = scriptedHost();
    if (!host) error = "the scripted host is not in use (host use scripted)";
    return host;
}

const HostMethod* requireMethod(const std::string& name, std::string& error) {
    const HostMethod* method = findHostMethod(name);
    if (!method) {
        std::string known;
        // The message lists the known names, so a mistyped one can be corrected from the output.
        for (const HostMethod& m : hostMethods()) known += (known.empty() ? "" : ", ") + std::string(m.name);
        error = "unknown host method '" + name + "' (methods: " + known + ")";
    }
    return method;
}

bool useHost(const Args& a, std::string& error) {
    if (a[0] == "scripted") {
        useScriptedHost();
        return true;
    }
    if (a[0] == "none") {
        // Installing null puts in the host without methods, so later calls find nothing to run.
        HostBridge::install(nullptr);
        return true;
    }
    error = "unknown host '" + a[0] + "' (hosts: scripted, none)";
    return false;
}

bool setAnswer(const Args& a, std::string& error) { return setScriptedAnswer(a[0], a[1], error); }

bool setMissing(const Args& a, std::string& error) {
    // The name is checked before the host, so a misspelt method is reported even when no scripted
    // host is in use.
    if (!requireMethod(a[0], error)) return false;
    ScriptedHost* host = requireScripted(error);
    if (!host) return false;
    host->setMissing(a[0], true);
    return true;
}

bool fireCallback(const Args& a, std::string& error) {
    // A null pointer means no argument was given, which keeps it distinct from an empty one.
    return ScriptedHost::fireCallback(a[0], a.size() > 1 ? &a[1] : nullptr, error);
}

bool clearCalls(const Args&, std::string& error) {
    ScriptedHost* host = requireScripted(error);
    if (!host) return false;
    host->clearCalls();
    return true;
}

struct Subcommand {
    const char* name;
    // Both limits are inclusive and count the words after the subcommand, not the subcommand
    // itself.
    size_t minArgs, maxArgs;
    const char* usage;
    bool (*run)(const Args& args, std::string& error);
};

// clang-format off
constexpr Subcommand kSubcommands[] = {
    {"use", 1, 1, "use scripted|none", useHost},
    {"answer", 2, 2, "answer METHOD TEXT", setAnswer},
    {"missing", 1, 1, "missing METHOD", setMissing},
    {"callback", 1, 2, "callback CLASS.METHOD [ARG]", fireCallback},
    {"clear", 0, 0, "clear", clearCalls},
};
// clang-format on

std::string usage() {
    std::string text;
    for (const Subcommand& s : kSubcommands) text += (text.empty() ? "" : " | ") + std::string(s.usage);
    return text;
}

bool runHost(const Args& args, std::string& error) {
    for (const Subcommand& s : kSubcommands) {
        if (args[0] != s.name) continue;
        // "host answer getLanguage en" leaves {getLanguage, en}, two words as the table asks;
        // "host use" leaves none and gets the usage line for that subcommand.
        Args rest(args.begin() + 1, args.end());
        if (rest.size() < s.minArgs || rest.size() > s.maxArgs) {
            error = std::string("usage: host ") + s.usage;
            return false;
        }
        return s.run(rest, error);
    }
    error = "usage: host " + usage();
    return false;
}

bool printCalls(const Args& args, std::string& error) {
    if (!args.empty()) {
        error = "print host (or calls) takes no arguments";
        return false;
    }
    // A scripted host with no recorded calls prints nothing and still succeeds.
    ScriptedHost* host = requireScripted(error);
    if (!host) return false;
    for (const HostCall& call : host->getCalls()) eng::Driver::getInstance()->out(call.describe());
    return true;
}

}  // namespace

bool setScriptedAnswer(const std::string& methodName, const std::string& text, std::string& error) {
    const HostMethod* method = requireMethod(methodName, error);
    if (!method) return false;
    // Only methods that return text can be given an answer: onExit is refused with "onExit answers
    // nothing".
    if (method->signature != HostSignature::Text) {
        error = methodName + " answers nothing";
        return false;
    }
    ScriptedHost* host = requireScripted(error);
    if (!host) return false;
    host->setAnswer(methodName, text);
    return true;
}

void registerHostDriverCommands() {
    eng::Driver* driver = eng::Driver::getInstance();
    // The limits of 1 and 3 cover the subcommand plus at most two arguments; runHost reads args[0]
    // relying on that minimum.
    driver->addCommand("host", 1, 3, usage(), runHost);
    driver->addPrinter("host", "the calls the scripted host received, one per line", printCalls);
    driver->addPrinter("calls", "the same as print host", printCalls);
}

/*
 * Plays the host from scripted tables and can also drive the native side. The three call methods
 * share one gate, the set of missing names: a call that fails it leaves no record, and one that
 * passes is appended to the call list before it is answered. fireCallback runs the other way: it
 * looks a "Class.method" name up in the native callback table and touches no instance state.
 */
#include "host/ScriptedHost.h"

#include <algorithm>
#include <memory>

#include "host/NativeCallbacks.h"

std::string HostCall::describe() const { return "host " + method + (hasArgument ? " " + argument : ""); }

bool ScriptedHost::callVoid(const std::string& method) {
    if (!present(method)) return false;
    calls_.push_back({method, "", false});
    return true;
}

std::optional<std::string> ScriptedHost::callText(const std::string& method) {
    if (!present(method)) return std::nullopt;
    calls_.push_back({method, "", false});
    // A method without a set answer gives an empty string, while a missing method gave nullopt
    // above, so callers can tell the two apart.
    auto it = answers_.find(method);
    return it == answers_.end() ? std::string() : it->second;
}

bool ScriptedHost::callWithText(const std::string& method, const std::string& text) {
    if (!present(method)) return false;
    calls_.push_back({method, text, true});
    return true;
}

void ScriptedHost::setMissing(const std::string& method, bool missing) {
    if (missing)
        missing_.insert(method);
    else
        missing_.erase(method);
}

int ScriptedHost::countCalls(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.method == method; }));
}

bool ScriptedHost::fireCallback(const std::string& classDotMethod, const std::string* argument, std::string& error) {
    const NativeCallback* callback = findNativeCallback(classDotMethod);
    if (!callback) {
        std::string known;
        for (const NativeCallback& c : nativeCallbacks())
            known += (known.empty() ? "" : ", ") + std::string(c.hostClass) + "." + c.method;
        error = "unknown host callback '" + classDotMethod + "' (callbacks: " + known + ")";
        return false;
    }
    // A text callback accepts a null argument and receives "" for it; only a plain callback can
    // refuse one.
    if (callback->withText) {
        callback->withText(nullptr, nullptr, argument ? argument->c_str() : "");
        return true;
    }
    if (argument) {
        error = classDotMethod + " takes no argument";
        return false;
    }
    callback->plain(nullptr, nullptr);
    return true;
}

ScriptedHost* scriptedHost() { return dynamic_cast<ScriptedHost*>(HostBridge::getHost()); }

ScriptedHost* useScriptedHost() {
    if (ScriptedHost* current = scriptedHost()) return current;
    auto host = std::make_unique<ScriptedHost>();
    // Taken before the move, which leaves the unique_ptr empty; the bridge owns the host from then
    // on.
    ScriptedHost* raw = host.get();
    HostBridge::install(std::move(host));
    return raw;
}

#pragma once
// A host for tests and the automation driver: it has every method unless told
// to lack one, records each call in order, answers text methods with what the
// script set, and fires callbacks through the real native entry points.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/HostBridge.h"

struct HostCall {
    std::string method;
    std::string argument;  // only the text-taking methods have one
    bool hasArgument = false;
    // "host showBanner", "host onApp https://..."
    std::string describe() const;
};

class ScriptedHost : public Host {
public:
    bool callVoid(const std::string& method) override;
    std::optional<std::string> callText(const std::string& method) override;
    bool callWithText(const std::string& method, const std::string& text) override;

    // What a text method answers from now on ("" until set).
    void setAnswer(const std::string& method, const std::string& text) { answers_[method] = text; }
    // Pretend the host lacks (or has again) a method; lacking ones are not recorded.
    void setMissing(const std::string& method, bool missing);

    const std::vector<HostCall>& getCalls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // How often `method` was called.
    int countCalls(const std::string& method) const;

    // Fires "Class.method" through its native entry point; its work runs on the
    // next frame. False with `error` set for an unknown callback or a wrong argument.
    static bool fireCallback(const std::string& classDotMethod, const std::string* argument, std::string& error);

private:
    bool present(const std::string& method) const { return missing_.count(method) == 0; }

    std::vector<HostCall> calls_;
    std::map<std::string, std::string> answers_;
    std::set<std::string> missing_;
};

// Installs a scripted host unless one is installed already, and answers it.
ScriptedHost* useScriptedHost();
// The installed host when it is the scripted one, otherwise null.
ScriptedHost* scriptedHost();

/*
 * Routes the game's calls by method name to whichever host is installed, and holds the fixed list
 * of methods the game knows. HostBridge forwards to the installed host, which is never null
 * because an empty host stands in for a missing one. MethodTableHost looks names up in one table
 * per signature, so a name added under one signature is still lacking under the others.
 */
#include "host/HostBridge.h"

namespace {

// clang-format off
constexpr HostMethod kHostMethods[] = {
    {"showBanner", HostSignature::Void},
    {"hideBanner", HostSignature::Void},
    {"getBannerHeight", HostSignature::Text},
    {"showInterstitial", HostSignature::Void},
    {"showRewardVideo", HostSignature::Void},
    {"showSplash", HostSignature::Void},
    {"onAllInit", HostSignature::Void},
    {"getLanguage", HostSignature::Text},
    {"onExit", HostSignature::Void},
    {"onApp", HostSignature::VoidText},
    {"onCommon", HostSignature::Void},
    {"showCommon", HostSignature::Void},
    {"getSDPictures", HostSignature::Text},
    {"savePrintScreen", HostSignature::Void},
    {"sendEmailPrintScreen", HostSignature::Void},
};
// clang-format on

class EmptyHost : public Host {
public:
    bool callVoid(const std::string&) override { return false; }
    std::optional<std::string> callText(const std::string&) override { return std::nullopt; }
    bool callWithText(const std::string&, const std::string&) override { return false; }
};

// A function-local static is built on first use, so calls made during start-up already find the
// empty host.
std::unique_ptr<Host>& installedHost() {
    static std::unique_ptr<Host> host = std::make_unique<EmptyHost>();
    return host;
}

}  // namespace

std::span<const HostMethod> hostMethods() { return kHostMethods; }

// Matches the exact name, case included, by walking the short list.
const HostMethod* findHostMethod(std::string_view name) {
    for (const HostMethod& m : kHostMethods)
        if (name == m.name) return &m;
    return nullptr;
}

// These are JNI descriptors: argument types in brackets, then the return type, with V for void.
const char* signatureText(HostSignature signature) {
    switch (signature) {
        case HostSignature::Void: return "()V";
        case HostSignature::Text: return "()Ljava/lang/String;";
        case HostSignature::VoidText: return "(Ljava/lang/String;)V";
    }
    // Reached only by a value outside the enum.
    return "";
}

// Adding a name again under the same signature replaces the earlier function.
void MethodTableHost::addVoid(const std::string& name, std::function<void()> method) {
    void_[name] = std::move(method);
}

void MethodTableHost::addText(const std::string& name, std::function<std::string()> method) {
    text_[name] = std::move(method);
}

void MethodTableHost::addWithText(const std::string& name, std::function<void(const std::string&)> method) {
    withText_[name] = std::move(method);
}

// Erases the name under all three signatures; a name that was never added is ignored.
void MethodTableHost::removeMethod(const std::string& name) {
    void_.erase(name);
    text_.erase(name);
    withText_.erase(name);
}

bool MethodTableHost::callVoid(const std::string& method) {
    auto it = void_.find(method);
    // An empty std::function counts as a missing method, since calling it would throw.
    if (it == void_.end() || !it->second) return false;
    it->second();
    return true;
}

std::optional<std::string> MethodTableHost::callText(const std::string& method) {
    auto it = text_.find(method);
    if (it == text_.end() || !it->second) return std::nullopt;
    // An empty string is still an answer; only nullopt means the method is lacking.
    return it->second();
}

bool MethodTableHost::callWithText(const std::string& method, const std::string& text) {
    auto it = withText_.find(method);
    if (it == withText_.end() || !it->second) return false;
    it->second(text);
    return true;
}

void HostBridge::install(std::unique_ptr<Host> host) {
    // Assigning destroys the previous host, so pointers obtained from getHost before an install
    // must not be kept.
    installedHost() = host ? std::move(host) : std::make_unique<EmptyHost>();
}

Host* HostBridge::getHost() { return installedHost().get(); }

// Whether the host has the method is dropped here; callers that need to know must ask getHost
// directly.
void HostBridge::callVoid(const std::string& method) { getHost()->callVoid(method); }

std::optional<std::string> HostBridge::callText(const std::string& method) { return getHost()->callText(method); }

void HostBridge::callWithText(const std::string& method, const std::string& text) {
    getHost()->callWithText(method, text);
}

#pragma once
// The game's side of the host helper class: the static methods of the host
// application, reached by name and signature. A host offers some of them;
// calling one it lacks does nothing (a text method then answers ""), and the
// game carries on as if the call had been made. That is how the desktop runs
// without advertising and how tests pretend a host is older than ours.
//
// Calls are made on the engine's thread and return at once; the host reports
// results only through the native callbacks (host/NativeCallbacks.h).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The three shapes of host method, named by their platform signatures.
enum class HostSignature {
    Void,      // "()V"
    Text,      // "()Ljava/lang/String;"
    VoidText,  // "(Ljava/lang/String;)V"
};

struct HostMethod {
    const char* name;
    HostSignature signature;
};

// Every host method the game calls.
std::span<const HostMethod> hostMethods();
// Null for a name the game never calls.
const HostMethod* findHostMethod(std::string_view name);
const char* signatureText(HostSignature signature);

// One host application. Text crosses as UTF-8. Each call answers whether the
// host has that method with that signature.
class Host {
public:
    virtual ~Host() = default;
    virtual bool callVoid(const std::string& method) = 0;
    // nullopt: the host lacks the method.
    virtual std::optional<std::string> callText(const std::string& method) = 0;
    virtual bool callWithText(const std::string& method, const std::string& text) = 0;
};

// A host built from a table of named functions; it has exactly what was added.
class MethodTableHost : public Host {
public:
    void addVoid(const std::string& name, std::function<void()> method);
    void addText(const std::string& name, std::function<std::string()> method);
    void addWithText(const std::string& name, std::function<void(const std::string&)> method);
    void removeMethod(const std::string& name);

    bool callVoid(const std::string& method) override;
    std::optional<std::string> callText(const std::string& method) override;
    bool callWithText(const std::string& method, const std::string& text) override;

private:
    std::map<std::string, std::function<void()>, std::less<>> void_;
    std::map<std::string, std::function<std::string()>, std::less<>> text_;
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> withText_;
};

// The installed host. Before any install, and after installing null, it is a
// host with no methods at all.
class HostBridge {
public:
    static void install(std::unique_ptr<Host> host);
    static Host* getHost();

    static void callVoid(const std::string& method);
    static std::optional<std::string> callText(const std::string& method);
    static void callWithText(const std::string& method, const std::string& text);
};

#include "desktop/BrowserLinks.h"

#include <cctype>

namespace {

// Store links ("market://details?id=...") have a web page on the store's site.
struct StorePage {
    std::string_view action;
    std::string_view page;
};

// clang-format off
constexpr StorePage kStorePages[] = {
    {"details", "https://play.google.com/store/apps/details"},
    {"search", "https://play.google.com/store/search"},
    {"dev", "https://play.google.com/store/apps/dev"},
};
// clang-format on

constexpr std::string_view kStoreScheme = "market://";

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Printable ASCII only, as an address on the wire is: blanks and controls could confuse the helper,
// and beyond ASCII lie C1 controls and bidirectional overrides (U+202E) that make a link read
// differently from where it goes. Real links carry anything else percent-encoded.
bool isAddressByte(unsigned char u) { return u > 0x20 && u < 0x7f; }

bool cleanAddress(std::string_view link) {
    for (char c : link)
        if (!isAddressByte(static_cast<unsigned char>(c))) return false;
    return true;
}

// "https://" followed by a host name.
bool isWebPage(std::string_view link) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!startsWithNoCase(link, scheme)) continue;
        std::string_view rest = link.substr(scheme.size());
        return !rest.empty() && rest.front() != '/';
    }
    return false;
}

std::optional<std::string> storeWebPage(std::string_view link) {
    if (!startsWithNoCase(link, kStoreScheme)) return std::nullopt;
    std::string_view rest = link.substr(kStoreScheme.size());
    size_t query = rest.find('?');
    if (query == std::string_view::npos || query + 1 == rest.size()) return std::nullopt;
    for (const StorePage& p : kStorePages)
        if (rest.substr(0, query) == p.action) return std::string(p.page) + std::string(rest.substr(query));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> browserLink(std::string_view link) {
    if (!cleanAddress(link)) return std::nullopt;
    if (isWebPage(link)) return std::string(link);
    return storeWebPage(link);
}

std::string printableLink(std::string_view link) {
    constexpr size_t kMaxShown = 200;
    std::string shown;
    for (char c : link.substr(0, kMaxShown)) {
        auto u = static_cast<unsigned char>(c);
        shown += isAddressByte(u) || u == ' ' ? c : '?';
    }
    if (link.size() > kMaxShown) shown += "...";
    return shown;
}

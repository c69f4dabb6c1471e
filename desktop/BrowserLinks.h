#pragma once
// Which links the desktop opens in the user's browser: web pages, and store
// links turned into the store's web pages. Anything else is refused.

#include <optional>
#include <string>
#include <string_view>

// The address to hand to the browser, or nullopt for a link we refuse.
std::optional<std::string> browserLink(std::string_view link);

// The link made safe for one log line: all but printable ASCII replaced, long ones cut.
std::string printableLink(std::string_view link);

#pragma once

#include <string>

namespace eng {

// True for http:// and https:// addresses (scheme in any letter case).
bool isWebUrl(const std::string& url);

}  // namespace eng

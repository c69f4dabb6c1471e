#include "privacy/YinSiZhengCeManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/formats/JsonParse.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpUrl.h"
#include "engine/network/RetryPause.h"
#include "engine/scene/Director.h"
#include "privacy/HtmlEntities.h"

namespace {
constexpr const char* kPolicyQuery = "/port/api/protocal?p_type=1";
constexpr int kMaxJsonDepth = 16;
// Far beyond any real policy; a longer page is a hostile one, and laying out
// more would hold the window's opening for seconds.
constexpr size_t kMaxTextBytes = 1u << 20;

// A character reference is "&", a name, "#digits" or "#xhex", then ";". Longer
// runs are plain text with a "&" in them.
constexpr size_t kLongestEntity = 32;

bool isEntityBody(std::string_view body) {
    if (body.empty() || body.size() > kLongestEntity) return false;
    return std::all_of(body.begin(), body.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '#'; });
}

// Drops every "<...>" span in one pass: a "<" with no ">" after it, and all that follows, stay.
std::string stripTags(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    size_t at = 0;
    for (size_t open = line.find('<'); open != std::string::npos; open = line.find('<', at)) {
        size_t close = line.find('>', open + 1);
        if (close == std::string::npos) break;
        out.append(line.substr(at, open - at));
        at = close + 1;
    }
    out.append(line.substr(at));
    return out;
}

// Character references become their characters in one pass; one we do not know
// becomes a space, and a "&" that starts none stays as it is.
std::string decodeEntities(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    size_t at = 0;
    for (size_t amp = line.find('&'); amp != std::string::npos; amp = line.find('&', at)) {
        out.append(line, at, amp - at);
        // Only a short stretch is searched, so a page of "&" without ";" stays linear.
        std::string_view rest = std::string_view(line).substr(amp + 1, kLongestEntity + 1);
        size_t semi = rest.find(';');
        std::string_view body = semi == std::string_view::npos ? std::string_view() : rest.substr(0, semi);
        if (!isEntityBody(body)) {
            out += '&';
            at = amp + 1;
            continue;
        }
        if (!appendHtmlEntity(body, out)) out += ' ';
        at = amp + 1 + semi + 1;
    }
    out.append(line, at, std::string::npos);
    return out;
}
}  // namespace

YinSiZhengCeManager* YinSiZhengCeManager::getInstance() {
    static YinSiZhengCeManager* instance = new YinSiZhengCeManager();
    return instance;
}

void YinSiZhengCeManager::setServer(const std::string& base) {
    // Another server: nothing is on its way from it and it has not failed yet.
    inFlight_ = false;
    failures_ = 0;
    notBefore_ = 0;
    server_ = base;
    while (!server_.empty() && server_.back() == '/') server_.pop_back();
    if (!server_.empty() && !eng::isWebUrl(server_)) {
        eng::log("policy: server \"%s\" is not http(s); the policy stays offline", server_.c_str());
        server_.clear();
    }
}

void YinSiZhengCeManager::addYinSiHttp() {
    ++requests_;
    if (server_.empty()) {
        if (!warnedNoServer_) eng::log("policy: no policy server set; the policy window keeps waiting");
        warnedNoServer_ = true;
        return;
    }
    eng::HttpRequest request;
    request.url = server_ + kPolicyQuery;
    request.tag = kRequestTag;
    request.callback = [this](const eng::HttpResponse& r) { onResponseCallback(r); };
    inFlight_ = true;
    if (sender_)
        sender_(std::move(request));
    else
        eng::HttpClient::getInstance()->send(std::move(request));
}

void YinSiZhengCeManager::askWhenDue() {
    if (inFlight_ || eng::Director::getInstance()->getTotalTime() < notBefore_) return;
    addYinSiHttp();
}

void YinSiZhengCeManager::answerFailed() {
    ++failures_;
    notBefore_ = eng::Director::getInstance()->getTotalTime() + eng::retryPauseSeconds(failures_);
}

void YinSiZhengCeManager::onResponseCallback(const eng::HttpResponse& response) {
    if (response.tag == kRequestTag) inFlight_ = false;
    if (!response.succeed) {
        eng::log("http fail: %s", response.errorText.c_str());
        if (response.tag == kRequestTag) answerFailed();
        return;
    }
    if (response.tag != kRequestTag) return;
    rapidjson::Document doc;
    std::string error;
    std::string body = response.bodyText();
    if (!eng::parseJson(body.data(), body.size(), doc, kMaxJsonDepth, error)) {
        eng::log("policy: answer is not JSON (%s); the text stays as it was", error.c_str());
        answerFailed();
        return;
    }
    const rapidjson::Value* content = eng::findNested(doc, "data", "p_content");
    if (!content || !content->IsString()) {
        eng::log("policy: answer has no string \"data\".\"p_content\"; the text stays as it was");
        answerFailed();
        return;
    }
    failures_ = 0;
    notBefore_ = 0;
    decodeNeiRong(std::string(content->GetString(), content->GetStringLength()));
}

namespace {
// Calls `each` with every piece of `text` between separators, by the splitting
// rules below, without keeping a list of them.
template <typename Each>
void forEachPiece(std::string_view text, std::string_view separator, Each&& each) {
    if (separator.empty()) {
        each(text);
        return;
    }
    size_t at = 0;
    bool any = false;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, at)) {
        each(text.substr(at, found - at));
        any = true;
        at = found + separator.size();
    }
    if (at < text.size()) {
        each(text.substr(at));
    } else if (!any) {
        each(text);
    }
}
}  // namespace

std::vector<std::string> YinSiZhengCeManager::decodeNeiRongQie(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    forEachPiece(text, separator, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

std::string YinSiZhengCeManager::decodeNeiRongQu(const std::string& line) { return decodeEntities(stripTags(line)); }

void YinSiZhengCeManager::decodeNeiRong(const std::string& html) {
    std::string text;
    forEachPiece(html, "</p>", [&text](std::string_view paragraph) {
        forEachPiece(paragraph, "<br/>", [&text](std::string_view line) {
            text += decodeEntities(stripTags(line));
            text += '\n';
        });
    });
    if (text.size() > kMaxTextBytes) {
        size_t end = text.rfind('\n', kMaxTextBytes - 1);
        if (end == std::string::npos) {
            end = kMaxTextBytes;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        } else {
            ++end;
        }
        eng::log("policy: text of %zu bytes is cut to its first %zu", text.size(), end);
        text.resize(end);
    }
    setYinSiNeiRong(text);
}

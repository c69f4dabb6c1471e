/*
 * Fetches the privacy-policy HTML, turns it into plain lines and stores them. addYinSiHttp sends a
 * tagged request; its answer reaches onResponseCallback, which takes the HTML string out of the
 * JSON and hands it to decodeNeiRong for splitting, tag removal and storage. setServer has to come
 * first, since without an address no request leaves. A failed or malformed answer leaves the
 * stored text alone.
 */
#include "privacy/YinSiZhengCeManager.h"

#include "engine/base/Log.h"
#include "engine/formats/JsonParse.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpUrl.h"

namespace {
constexpr const char* kPolicyQuery = "/port/api/protocal?p_type=1";
constexpr int kMaxJsonDepth = 16;

// Erases the first OPEN..CLOSE span (CLOSE after OPEN) and puts `with` there, while there is one.
void eraseSpans(std::string& line, char open, char close, const std::string& with) {
    // Each pass removes an opening character, so the loop ends as long as `with` holds none. An
    // opening character with no closing one after it stays in the text.
    for (;;) {
        size_t from = line.find(open);
        if (from == std::string::npos) return;
        size_t to = line.find(close, from + 1);
        if (to == std::string::npos) return;
        line.replace(from, to - from + 1, with);
    }
}
}  // namespace

YinSiZhengCeManager* YinSiZhengCeManager::getInstance() {
    static YinSiZhengCeManager* instance = new YinSiZhengCeManager();
    return instance;
}

// Trailing slashes are cut because kPolicyQuery brings its own. An address that is not http(s) is
// cleared, which addYinSiHttp then treats like having no server.
void YinSiZhengCeManager::setServer(const std::string& base) {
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
    if (sender_)
        sender_(std::move(request));
    else
        eng::HttpClient::getInstance()->send(std::move(request));
}

void YinSiZhengCeManager::onResponseCallback(const eng::HttpResponse& response) {
    if (!response.succeed) {
        eng::log("http fail: %s", response.errorText.c_str());
        return;
    }
    if (response.tag != kRequestTag) return;
    rapidjson::Document doc;
    std::string error;
    std::string body = response.bodyText();
    if (!eng::parseJson(body.data(), body.size(), doc, kMaxJsonDepth, error)) {
        eng::log("policy: answer is not JSON (%s); the text stays as it was", error.c_str());
        return;
    }
    const rapidjson::Value* content = eng::findNested(doc, "data", "p_content");
    if (!content || !content->IsString()) {
        eng::log("policy: answer has no string \"data\".\"p_content\"; the text stays as it was");
        return;
    }
    decodeNeiRong(std::string(content->GetString(), content->GetStringLength()));
}

// Cuts at each separator and drops it, along with an empty tail: "a|b|" cut at "|" gives "a" and
// "b", while "a||b" keeps the blank piece in the middle. The result holds at least one piece, even
// for empty text.
std::vector<std::string> YinSiZhengCeManager::decodeNeiRongQie(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return {text};
    size_t at = 0;
    for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, at)) {
        pieces.push_back(text.substr(at, found - at));
        at = found + separator.size();
    }
    if (at < text.size()) pieces.push_back(text.substr(at));
    if (pieces.empty()) pieces.push_back(text);
    return pieces;
}

std::string YinSiZhengCeManager::decodeNeiRongQu(std::string line) {
    // A tag vanishes without trace, but an entity leaves one space, so the words around it stay
    // apart.
    eraseSpans(line, '<', '>', "");
    eraseSpans(line, '&', ';', " ");
    return line;
}

// Splits into paragraphs first, then each paragraph at its line breaks; every resulting line ends
// in a newline.
void YinSiZhengCeManager::decodeNeiRong(const std::string& html) {
    std::string text;
    for (const std::string& paragraph : decodeNeiRongQie(html, "</p>"))
        for (const std::string& line : decodeNeiRongQie(paragraph, "<br/>")) text += decodeNeiRongQu(line) + "\n";
    setYinSiNeiRong(text);
}

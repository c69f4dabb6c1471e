// `wait-for PATH [CONDITION] [TIMEOUT]`: frames pass until the game shows what the next line needs, so a script
// says what it waits for instead of how long that took once.

#include <cmath>
#include <string>

#include "engine/base/JsonWriter.h"
#include "engine/driver/Driver.h"
#include "engine/driver/NodePath.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr double kDefaultTimeout = 10, kLongestTimeout = 600;

bool shown(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The value of `key` in the node's own facts (as `dump` writes them, without children), "" when it has none.
std::string fact(Node* node, const std::string& key) {
    JsonWriter out;
    out.beginObject();
    out.field("tag", node->getTag());
    out.field("opacity", static_cast<int>(node->getOpacity()));
    node->describe(out);
    out.endObject();
    const std::string& json = out.str();
    const std::string head = "\"" + jsonEscape(key) + "\":";
    size_t at = json.find(head);
    if (at == std::string::npos) return "";
    size_t from = at + head.size(), to = from;
    if (json[from] == '"') {
        to = json.find('"', from + 1);
        return to == std::string::npos ? "" : json.substr(from + 1, to - from - 1);
    }
    while (to < json.size() && json[to] != ',' && json[to] != '}' && json[to] != ']') ++to;
    return json.substr(from, to - from);
}

struct Condition {
    enum Kind { Visible, Gone, Fact } kind = Visible;
    std::string key, value;  // Fact: key=value
    std::string text = "visible";  // as written, for the message

    bool parse(const std::string& word, std::string& error) {
        text = word;
        if (word == "visible") return true;
        if (word == "gone") {
            kind = Gone;
            return true;
        }
        size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
            error = "expected visible, gone or FACT=VALUE (step=3), got '" + word + "'";
            return false;
        }
        kind = Fact;
        key = word.substr(0, eq);
        value = word.substr(eq + 1);
        return true;
    }

    // Whether it holds now; false with `error` set when it never can (a path that names several nodes).
    bool holds(const std::string& path, std::string& error) const {
        std::string why;
        Node* node = resolveNodePath(Director::getInstance()->getRunningScene(), path, why);
        if (!node && why.find("ambiguous") != std::string::npos) {
            error = why;
            return false;
        }
        switch (kind) {
            case Visible: return node && shown(node) && node->getOpacity() > 0;
            case Gone: return !node || !shown(node);
            case Fact:
                // The fact of the node or of the nearest node around it that has one: a path inside a workshop
                // names the workshop's step.
                for (Node* n = node; n; n = n->getParent())
                    if (std::string v = fact(n, key); !v.empty()) return v == value;
                return false;
        }
        return false;
    }
};

bool waitFor(const Driver::Args& a, std::string& error) {
    Condition condition;
    double timeout = kDefaultTimeout;
    size_t next = 1;
    if (a.size() > next) {
        double v;
        if (!Driver::parseNumber(a[next], v)) {
            if (!condition.parse(a[next], error)) return false;
            ++next;
        }
    }
    if (a.size() > next) {
        if (!Driver::parseNumber(a[next], timeout) || timeout <= 0 || timeout > kLongestTimeout) {
            error = "expected a timeout in seconds (at most " + std::to_string(static_cast<int>(kLongestTimeout)) +
                    "), got '" + a[next] + "'";
            return false;
        }
        ++next;
    }
    if (a.size() > next) {
        error = "expected PATH [visible|gone|FACT=VALUE] [TIMEOUT], got more";
        return false;
    }
    Director* director = Director::getInstance();
    const auto frames = static_cast<unsigned>(std::ceil(timeout * 60 - 1e-9));
    for (unsigned i = 0;; ++i) {
        if (condition.holds(a[0], error)) return true;
        if (!error.empty()) return false;
        if (i == frames) break;
        director->advanceFrames(1);
    }
    JsonWriter seconds;
    seconds.value(timeout);
    error = a[0] + " is still not " + condition.text + " after " + seconds.str() + " s";
    return false;
}

}  // namespace

void registerDriverWaitCommands(Driver& driver) {
    driver.addCommand("wait-for", 1, 3, "PATH [visible|gone|FACT=VALUE] [TIMEOUT]", waitFor);
}

}  // namespace eng

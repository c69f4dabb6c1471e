/*
 * Turns lines of text into calls on registered handlers and reports the outcome as an exit status.
 * Lines from a file, a stream or a string go one by one through runLine, which splits them into
 * words, finds the handler by the first word (or, after `print`, by the second) and calls it. The
 * first line that fails ends the run with status 2 and a message on stderr. A run that has started
 * ends by waiting for its screenshots, because one that could not be written also makes the status
 * 2. A quit request from the application ends the reading early and is no failure.
 */
#include "engine/driver/Driver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>

#include "engine/base/Ref.h"
#include "engine/driver/NodePath.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpDriverTopic.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace eng {

void registerDriverInputCommands(Driver& driver);
void registerDriverQueryCommands(Driver& driver);
void registerDriverSceneCommands(Driver& driver);
void registerDriverWaitCommands(Driver& driver);

// The instance is never deleted, so no destructor runs at exit and the handlers that captured a
// reference to it stay usable to the end.
Driver* Driver::getInstance() {
    static Driver* instance = new Driver();
    return instance;
}

Driver::Driver() {
    output_ = [](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        // Flushed per line, so a program reading through a pipe gets each fact at once instead of
        // when the buffer fills.
        std::fflush(stdout);
    };
    addBuiltins();
}

void Driver::addBuiltins() {
    registerDriverInputCommands(*this);
    registerDriverQueryCommands(*this);
    registerDriverSceneCommands(*this);
    registerDriverWaitCommands(*this);
    addHttpDriverTopic(*this);
}

void Driver::addCommand(const std::string& name, int minArgs, int maxArgs, const std::string& usage, Handler handler,
                        bool runsLines) {
    // Assignment replaces an earlier entry of the same name. The built-ins are registered in the
    // constructor, so a command added later under one of their names takes over. A command called
    // `print` would not be reached, as runLine handles that word first.
    commands_[name] = Command{minArgs, maxArgs, usage, std::move(handler), runsLines};
}

void Driver::addPrinter(const std::string& topic, const std::string& usage, Printer printer) {
    printers_[topic] = Topic{usage, std::move(printer)};
}

bool Driver::grab(Node* source, const std::string& path, const std::function<void()>& press,
                  std::string& error) const {
    // A plugged-in check receives `press` and has to call it itself; the press is made here only
    // when there is no check.
    if (grab_) return grab_(source, path, press, error);
    press();
    return true;
}

void Driver::out(const std::string& line) const {
    if (output_) output_(line);
}

// Quotes may open and close in the middle of a word and are dropped: `a "b c"d` gives `a` and `b
// cd`. There is no escape, so a word cannot contain a double quote.
bool splitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string current;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                current += c;
        } else if (c == '"') {
            quoted = true;
            // Set at the opening quote and not at the first character, so that `""` still yields
            // an empty word.
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(current);
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (quoted) {
        error = "unclosed quote";
        return false;
    }
    if (inWord) words.push_back(current);
    return true;
}

bool Driver::runLine(const std::string& line, std::string& error) {
    // Everything after a NUL would vanish from the words without a trace.
    if (line.find('\0') != std::string::npos) {
        error = "a NUL byte in the line";
        return false;
    }
    size_t first = line.find_first_not_of(" \t\r");
    // Tested before the splitting, so an unclosed quote in a comment line is no error. Only a
    // leading '#' starts a comment; further along it is part of a word.
    if (first == std::string::npos || line[first] == '#') return true;
    std::vector<std::string> words;
    if (!splitScriptLine(line, words, error)) return false;
    if (words.empty()) return true;
    std::string name = words.front();
    Args args(words.begin() + 1, words.end());

    if (name == "print") {
        if (args.empty()) {
            error = "print needs a topic";
            return false;
        }
        auto it = printers_.find(args.front());
        if (it == printers_.end()) {
            std::string topics;
            for (const auto& [topic, t] : printers_) topics += (topics.empty() ? "" : ", ") + topic;
            error = "unknown print topic '" + args.front() + "' (topics: " + topics + ")";
            return false;
        }
        // Stays open until the printer has returned, so what it drops is released after its last
        // use of it.
        DeferredRelease scope;
        return it->second.printer(Args(args.begin() + 1, args.end()), error);
    }
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        error = "unknown command '" + name + "'";
        return false;
    }
    const Command& cmd = it->second;
    int n = static_cast<int>(args.size());
    // With `drag` registered for 4 to 5 words, 3 or 6 are refused. A negative maxArgs switches off
    // the upper limit only.
    if (n < cmd.minArgs || (cmd.maxArgs >= 0 && n > cmd.maxArgs)) {
        error = "usage: " + name + (cmd.usage.empty() ? "" : " " + cmd.usage);
        return false;
    }
    if (cmd.runsLines) return cmd.handler(args, error);
    DeferredRelease scope;
    return cmd.handler(args, error);
}

namespace {
// The game asked to end (the host's exit): the rest of the script has nothing to drive.
bool gameEnded() {
    Application* app = Application::getInstance();
    return app && app->isQuitRequested();
}
}  // namespace

bool Driver::runAll(const std::vector<std::string>& lines, const std::string& sourceName, int& status) {
    for (size_t i = 0; i < lines.size() && !gameEnded(); ++i) {
        std::string error;
        if (!runLine(lines[i], error)) {
            std::fprintf(stderr, "%s:%zu: %s\n  in: %s\n", sourceName.c_str(), i + 1, error.c_str(), lines[i].c_str());
            // The status is 2 whatever this returns, but the wait still matters: pictures asked
            // for before the bad line get finished and their failures printed.
            finishScreenshots();
            status = 2;
            return false;
        }
    }
    status = finishScreenshots() ? 0 : 2;
    return status == 0;
}

bool Driver::finishScreenshots() {
    std::vector<std::string> failures = screenshots_.finish();
    for (const auto& f : failures) std::fprintf(stderr, "%s\n", f.c_str());
    return failures.empty();
}

int Driver::runText(const std::string& text, const std::string& sourceName) {
    std::vector<std::string> lines;
    size_t start = 0;
    // `<=` lets a text that ends in a newline produce one last empty line, which runLine ignores:
    // "a\n" becomes "a" and "".
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    int status = 0;
    runAll(lines, sourceName, status);
    return status;
}

int Driver::runFile(const std::string& path) {
    std::string why;
    // Checked first because opening a folder as a stream can succeed and yield no lines, which
    // would pass for an empty script with status 0.
    if (!isReadableScript(path, why)) {
        std::fprintf(stderr, "%s: cannot read the script (%s)\n", path.c_str(), why.c_str());
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    int status = 0;
    runAll(lines, path, status);
    return status;
}

bool Driver::isReadableScript(const std::string& path, std::string& why) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        return false;
    }
    if (::access(path.c_str(), R_OK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

int Driver::runStream(std::FILE* in, const std::string& sourceName) {
    // Line by line, so an interactive session sees each answer at once; getline keeps NUL bytes,
    // which runLine then refuses instead of losing the rest of the line.
    char* buffer = nullptr;
    size_t capacity = 0;
    size_t lineNo = 0;
    int status = 0;
    ssize_t n;
    // The quit request is tested before the read, so a session whose last line ended the game does
    // not block waiting for another line.
    while (!gameEnded() && (n = ::getline(&buffer, &capacity, in)) >= 0) {
        std::string line(buffer, static_cast<size_t>(n));
        if (!line.empty() && line.back() == '\n') line.pop_back();
        ++lineNo;
        std::string error;
        if (!runLine(line, error)) {
            std::fprintf(stderr, "%s:%zu: %s\n  in: %s\n", sourceName.c_str(), lineNo, error.c_str(), line.c_str());
            finishScreenshots();
            status = 2;
            // Leaves by break and not by return, because getline's buffer is reused for each line
            // and freed once below the loop.
            break;
        }
    }
    std::free(buffer);
    if (status == 0 && !finishScreenshots()) status = 2;
    return status;
}

bool Driver::parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be consumed: "1e3" is 1000, while "5x", "nan" and "1e999" (infinite) are
    // refused. `out` is written even then, so use it only after true.
    return *end == '\0' && std::isfinite(out);
}

Node* Driver::findNode(const std::string& path, std::string& error) const {
    return resolveNodePath(Director::getInstance()->getRunningScene(), path, error);
}

Vec2 Driver::centreOf(Node* node) { return node->getWorldBoundingBox().center(); }

// A started frame counts as a whole one: at 1/60 s per frame, 0.51 s is 30.6 and becomes 31
// frames. `seconds` must not be negative, since the count is cast to unsigned.
void Driver::waitSeconds(double seconds) {
    Director* d = Director::getInstance();
    double frames = seconds / d->getAnimationInterval();
    // 0.5 s is 30 frames even when the division lands a hair below 30.
    d->advanceFrames(static_cast<unsigned>(std::ceil(frames - 1e-6)));
}

// These three hand world coordinates straight to the dispatcher and advance no frame; the caller
// decides when time passes between them.
void Driver::touchDown(Vec2 p, int id) { Director::getInstance()->getEventDispatcher()->touchBegan(id, p); }
void Driver::touchMove(Vec2 p, int id) { Director::getInstance()->getEventDispatcher()->touchMoved(id, p); }
void Driver::touchUp(Vec2 p, int id) { Director::getInstance()->getEventDispatcher()->touchEnded(id, p); }

}  // namespace eng

#pragma once
// The automation driver: runs scripts of touches, time, keys and queries
// against the running game, headless and deterministic. The game adds its own
// commands and `print` topics; the engine's are listed in docs/driver.md.

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/driver/ScreenshotWriter.h"

namespace eng {

class Node;

class Driver {
public:
    using Args = std::vector<std::string>;
    // Answers false with `error` set when the line cannot be carried out.
    using Handler = std::function<bool(const Args& args, std::string& error)>;
    // Writes facts for `print TOPIC ARGS...` through out(); false with error on bad arguments.
    using Printer = std::function<bool(const Args& args, std::string& error)>;

    static Driver* getInstance();

    // `minArgs`/`maxArgs` count the words after the command (maxArgs -1: any number).
    // A command that carries out other lines (`runsLines`) opens no release scope of its own, so
    // what those lines drop is freed line by line, as in a script.
    void addCommand(const std::string& name, int minArgs, int maxArgs, const std::string& usage, Handler handler,
                    bool runsLines = false);
    void addPrinter(const std::string& topic, const std::string& usage, Printer printer);

    // Exit status: 0 when every line ran, 2 at the first bad line (after its message).
    int runFile(const std::string& path);
    // A regular file this process may read; otherwise `why` says what it is instead.
    static bool isReadableScript(const std::string& path, std::string& why);
    int runStream(std::FILE* in, const std::string& sourceName);
    int runText(const std::string& text, const std::string& sourceName);
    // One line; false with `error` set. Blank lines and lines starting with '#' do nothing.
    bool runLine(const std::string& line, std::string& error);

    // Where printed facts go (standard output by default; tests capture them).
    void setOutput(std::function<void(const std::string&)> sink) { output_ = std::move(sink); }
    void out(const std::string& line) const;

    // Helpers for command handlers.
    static bool parseNumber(const std::string& text, double& out);
    Node* findNode(const std::string& path, std::string& error) const;
    // The point a touch on `node` goes to: the centre of its world bounding box.
    static Vec2 centreOf(Node* node);
    // Advances the virtual clock by whole frames covering `seconds`.
    static void waitSeconds(double seconds);

    // Screenshots are encoded off the engine thread; every run waits for them before it
    // returns, and a file that could not be written fails the run.
    void writeScreenshot(Image image, const std::string& path) { screenshots_.write(std::move(image), path); }
    // Waits for the screenshots asked for so far; false (after one line each on stderr) if any failed.
    bool finishScreenshots();

    void touchDown(Vec2 p, int id = 0);
    void touchMove(Vec2 p, int id = 0);
    void touchUp(Vec2 p, int id = 0);

    // The press that starts a `drag-node`: carries out `press` and says whether it picked up `source` (named
    // `path`), false with `error` when it did not. By default every press counts; a game whose drags pick
    // things up plugs in a check, so a swallowed press stops the script instead of dragging nothing.
    using Grab = std::function<bool(Node* source, const std::string& path, const std::function<void()>& press,
                                    std::string& error)>;
    void setGrab(Grab grab) { grab_ = std::move(grab); }
    bool grab(Node* source, const std::string& path, const std::function<void()>& press, std::string& error) const;

private:
    Driver();
    void addBuiltins();
    bool runAll(const std::vector<std::string>& lines, const std::string& sourceName, int& status);

    struct Command {
        int minArgs, maxArgs;
        std::string usage;
        Handler handler;
        bool runsLines;
    };
    struct Topic {
        std::string usage;
        Printer printer;
    };
    std::map<std::string, Command> commands_;
    std::map<std::string, Topic> printers_;
    std::function<void(const std::string&)> output_;
    ScreenshotWriter screenshots_;
    Grab grab_;
};

// Splits a line into words; "double quotes" keep spaces inside one word.
bool splitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace eng

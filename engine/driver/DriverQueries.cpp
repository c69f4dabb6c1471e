// The driver's commands that observe: screenshots, scene dumps and printed facts.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioEngine.h"
#include "engine/base/JsonWriter.h"
#include "engine/driver/Driver.h"
#include "engine/driver/SceneDump.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {

// Creates the missing parent folders, so a script can write to `shots/menu/a.png` straight away. A
// bare file name has no parent and passes, and a folder that already exists is no error.
bool prepareOutputFile(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) {
        error = "cannot create the folder for '" + path + "': " + ec.message();
        return false;
    }
    return true;
}

// Walks up to the root, since a hidden ancestor hides everything below it. A visible child of a
// hidden parent is therefore printed as visible=1 shown=0.
bool shownOnScreen(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Goes through the JSON writer, so printed numbers follow its format and not the stream's default
// precision.
std::string number(float v) {
    JsonWriter w;
    w.value(static_cast<double>(v));
    return w.str();
}

FrameFit currentFit() {
    Director* director = Director::getInstance();
    if (Display* display = director->getDisplay()) return display->frameFit();
    // Without a display the director's own size stands in on both sides, so the window queries
    // still have an answer.
    return FrameFit::of(director->getWinSize(), director->getWinSize());
}

// One line of facts about a node, for `print node`.
std::string describeNode(const std::string& path, Node* n) {
    Rect box = n->getWorldBoundingBox();
    std::ostringstream line;
    // The cast makes the opacity print as a number even if it is a byte, which a stream would
    // write as a character.
    line << "node " << path << " visible=" << (n->isVisible() ? 1 : 0) << " shown=" << (shownOnScreen(n) ? 1 : 0)
         << " opacity=" << static_cast<int>(n->getOpacity()) << " tag=" << n->getTag() << " box=" << number(box.minX())
         << "," << number(box.minY()) << "," << number(box.size.width) << "," << number(box.size.height);
    // Only sprites have this field. The "-" keeps it from being empty when the sprite has no file,
    // so a reader can still split the line at the spaces.
    if (auto* s = dynamic_cast<Sprite*>(n)) line << " picture=" << (s->getFile().empty() ? "-" : s->getFile());
    line << " type=" << n->typeName();
    return line.str();
}

// Prints a node before its children, two spaces deeper per level. A hidden node tagged 7 reads
// `NAME [TYPE #7 hidden]`, and a sprite's file follows the bracket. The recursion goes as deep as
// the tree.
void printTree(const Driver& d, Node* n, int depth) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    std::string label = n->getName().empty() ? "(unnamed)" : n->getName();
    std::string extra;
    if (auto* s = dynamic_cast<Sprite*>(n)) extra = " " + s->getFile();
    d.out(indent + label + " [" + n->typeName() +
          (n->getTag() != Node::kInvalidTag ? " #" + std::to_string(n->getTag()) : "") +
          (n->isVisible() ? "" : " hidden") + "]" + extra);
    for (const auto& c : n->getChildren()) printTree(d, c.get(), depth + 1);
}

// The process's resident memory (Linux), 0 where it cannot be read.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    // The first field, the total size, is read only to get to the second. Both count pages: 25600
    // resident pages of 4096 bytes are 104857600 bytes, or 100 MiB.
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The most resident memory the process has had (Linux), 0 where it cannot be read.
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    // The kernel gives this value in kB. Skipping the six characters of the label leaves the
    // number, and stod ignores the blanks before it and the unit after it: `VmHWM: 51200 kB` gives
    // 52428800 bytes.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    return 0;
}

// Draws the screen twice, with and without the fill savings: layers drawn per pixel of the window.
std::string describeOverdraw(Director& director, Renderer& r) {
    Size win = director.getWinSize();
    double pixels = static_cast<double>(win.width) * win.height;
    // Remembered because the first drawing switches the saving off. The second one runs with
    // whatever `fill-saving` had set, so after `fill-saving off` both drawings work the same way.
    bool saving = r.isFillSaving();
    r.setCountingPixels(true);
    r.setFillSaving(false);
    r.resetStats();
    r.forgetShownFrame();  // both drawings are counted in full
    director.drawScene();
    // Kept as a copy, since the counters are reset before the second drawing.
    RenderStats all = r.stats();
    r.setFillSaving(saving);
    r.resetStats();
    r.forgetShownFrame();
    director.drawScene();
    RenderStats drawn = r.stats();
    r.setCountingPixels(false);
    char line[200];
    // The drawing with the current setting comes first, the one without savings second. On a
    // 1280x720 window, 2304000 counted pixels over 921600 print as 2.50 layers. The other counters
    // belong to the first figure.
    std::snprintf(line, sizeof line, "overdraw %.2f of %.2f quads=%u culled=%u opaque=%u draws=%u",
                  drawn.screenPixels / pixels, all.screenPixels / pixels, drawn.quads, drawn.culledQuads,
                  drawn.opaqueQuads, drawn.drawCalls);
    return line;
}

}  // namespace

void registerDriverQueryCommands(Driver& driver) {
    Driver& d = driver;
    d.addCommand("screenshot", 1, 1, "FILE.png", [&d](const Driver::Args& a, std::string& error) {
        if (!prepareOutputFile(a[0], error)) return false;
        // The picture is taken at this point of the script, so later lines cannot change what it
        // shows.
        Image img = Director::getInstance()->captureScreen();
        if (img.empty()) {
            error = "cannot draw the screenshot '" + a[0] + "'";
            return false;
        }
        // Success here means only that the picture was handed over. A file that cannot be written
        // is reported by finishScreenshots, which turns the run's status to 2.
        d.writeScreenshot(std::move(img), a[0]);
        return true;
    });
    d.addPrinter("overdraw", "", [&d](const Driver::Args&, std::string& error) {
        Director* director = Director::getInstance();
        Renderer* r = director->getRenderer();
        if (!r) {
            error = "no display to draw into";
            return false;
        }
        d.out(describeOverdraw(*director, *r));
        return true;
    });
    d.addPrinter("frames", "", [&d](const Driver::Args&, std::string&) {
        const FrameTimes::Longest& l = Director::getInstance()->frameTimes().longest();
        char line[160];
        std::snprintf(line, sizeof line, "frames %u since the scene change, longest %.2f ms (engine thread %.2f ms)",
                      l.frames, l.wallMs, l.threadMs);
        d.out(line);
        return true;
    });
    d.addPrinter("memory", "", [&d](const Driver::Args&, std::string&) {
        TextureCache* cache = Director::getInstance()->getTextureCache();
        char line[160];
        // Bytes are divided by 1048576 to give MiB. An rss or peak of 0.0 means the value could
        // not be read.
        std::snprintf(line, sizeof line, "memory rss=%.1fMiB pictures=%zu decoded=%.1fMiB unused=%.1fMiB peak=%.1fMiB",
                      residentBytes() / 1048576.0, cache->count(), cache->byteSize() / 1048576.0,
                      cache->unusedByteSize() / 1048576.0, peakResidentBytes() / 1048576.0);
        d.out(line);
        return true;
    });
    d.addCommand("fill-saving", 1, 1, "on|off", [](const Driver::Args& a, std::string& error) {
        Renderer* r = Director::getInstance()->getRenderer();
        // One test covers two failures, and the message tells them apart by whether there is a
        // renderer.
        if (!r || (a[0] != "on" && a[0] != "off")) {
            error = r ? "expected on or off, got '" + a[0] + "'" : "no display to draw into";
            return false;
        }
        r->setFillSaving(a[0] == "on");
        return true;
    });
    d.addCommand("dump", 1, 1, "FILE.json", [](const Driver::Args& a, std::string& error) {
        if (!prepareOutputFile(a[0], error)) return false;
        std::ofstream out(a[0], std::ios::binary);
        out << dumpSceneJson(Director::getInstance()->getRunningScene()) << "\n";
        // A file that failed to open leaves the stream in a failed state and the output above does
        // nothing, so this test covers opening as well as writing.
        if (!out) {
            error = "cannot write the dump '" + a[0] + "'";
            return false;
        }
        return true;
    });
    d.addCommand("echo", 0, -1, "TEXT...", [&d](const Driver::Args& a, std::string&) {
        std::string line;
        // The words are joined by single spaces, so only quoted blanks survive: `echo a   "b  c"`
        // prints `a b  c`.
        for (const auto& w : a) line += (line.empty() ? "" : " ") + w;
        d.out(line);
        return true;
    });

    d.addPrinter("node", "PATH", [&d](const Driver::Args& a, std::string& error) {
        // Printers count their own words, because runLine checks the number only for commands.
        if (a.size() != 1) {
            error = "usage: print node PATH";
            return false;
        }
        Node* n = d.findNode(a[0], error);
        if (!n) return false;
        d.out(describeNode(a[0], n));
        return true;
    });
    // Where a node shows in the window, in window pixels (origin top-left), and whether all of it is inside.
    d.addPrinter("on-window", "PATH", [&d](const Driver::Args& a, std::string& error) {
        if (a.size() != 1) {
            error = "usage: print on-window PATH";
            return false;
        }
        Node* n = d.findNode(a[0], error);
        if (!n) return false;
        FrameFit f = currentFit();
        Rect box = n->getWorldBoundingBox();
        // World y grows upwards and window y downwards, so the top-left corner in the window comes
        // from the box's maxY and the bottom-right from its minY.
        Vec2 topLeft = f.worldToWindow(Vec2(box.minX(), box.maxY()));
        Vec2 bottomRight = f.worldToWindow(Vec2(box.maxX(), box.minY()));
        constexpr float kSlack = 0.5f;  // rounding of a box that touches the edge
        // In a window 800 pixels wide, a right edge at 800.4 still counts as inside and one at
        // 800.6 does not. A box without width or height is never inside.
        bool inside = topLeft.x >= -kSlack && topLeft.y >= -kSlack && bottomRight.x <= f.window.width + kSlack &&
                      bottomRight.y <= f.window.height + kSlack && box.size.width > 0 && box.size.height > 0;
        d.out("on-window " + a[0] + " inside=" + (inside ? "1" : "0") + " box=" + number(topLeft.x) + "," +
              number(topLeft.y) + "," + number(bottomRight.x - topLeft.x) + "," + number(bottomRight.y - topLeft.y));
        return true;
    });
    d.addPrinter("exists", "PATH", [&d](const Driver::Args& a, std::string& error) {
        if (a.size() != 1) {
            error = "usage: print exists PATH";
            return false;
        }
        // The message is thrown away because a path that leads to no node is an answer here,
        // printed as 0, and must not stop the script.
        std::string ignored;
        d.out("exists " + a[0] + " " + (d.findNode(a[0], ignored) ? "1" : "0"));
        return true;
    });
    d.addPrinter("sounds", "", [&d](const Driver::Args&, std::string&) {
        std::istringstream lines(AudioEngine::getInstance()->describeHistory());
        // Each line of the history becomes its own output line with the prefix `sound`; an empty
        // text prints nothing.
        for (std::string l; std::getline(lines, l);) d.out("sound " + l);
        return true;
    });
    d.addCommand("sounds-clear", 0, 0, "", [](const Driver::Args&, std::string&) {
        AudioEngine::getInstance()->clearHistory();
        return true;
    });
    d.addPrinter("window", "", [&d](const Driver::Args&, std::string&) {
        FrameFit f = currentFit();
        char line[160];
        // %g drops needless decimals, so a whole size prints as 1280 and not 1280.000000.
        std::snprintf(line, sizeof line, "window %gx%g frame %gx%g scale %.4f offset %.1f %.1f", f.window.width,
                      f.window.height, f.frame.width, f.frame.height, f.scale, f.offset.x, f.offset.y);
        d.out(line);
        return true;
    });
    d.addPrinter("time", "", [&d](const Driver::Args&, std::string&) {
        Director* dir = Director::getInstance();
        char buf[64];
        std::snprintf(buf, sizeof buf, "time %.4f frames=%lu", dir->getTotalTime(), dir->getTotalFrames());
        d.out(buf);
        return true;
    });
    d.addPrinter("tree", "[PATH]", [&d](const Driver::Args& a, std::string& error) {
        Node* root = Director::getInstance()->getRunningScene();
        if (!a.empty()) root = d.findNode(a[0], error);
        if (!root) {
            // findNode has already set the message for a bad path. It is still empty when no path
            // was given and no scene is running.
            if (error.empty()) error = "no running scene";
            return false;
        }
        printTree(d, root, 0);
        return true;
    });
}

}  // namespace eng

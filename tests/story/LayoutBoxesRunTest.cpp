// The real game, headless through the driver, on a 4:3 tablet (1024 x 768 and
// 2048 x 1536), a 16:9 screen and a 20:9 phone with a cut-out on the left: at
// each moment of a whole order where the player has something to do, the boxes
// of the named nodes of the scene are checked pair by pair, so that no button
// of the bar, no service button or promotion tile of the title covers what the
// player must tap or drag, or the characters. The dumps and screenshots stay in
// layout-run/ to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "support/GameScript.h"

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* folder;
    const char* options;
};
const Shape kShapes[] = {{"1024x768", "--size 1024x768"},
                         {"2048x1536", "--size 2048x1536"},
                         {"1280x720", "--size 1280x720"},
                         {"2400x1080-cutout", "--size 2400x1080 --safe-left 88"}};

// A node's name and those of its nearest ancestors, nearest last, an unnamed one going by its
// type: "jiqi1/tool/*" is any shown child of a "tool" under "jiqi1";
// "moregames_btn_view/root/moregames" one button; "XiangLianYuanShiView/root/bg" a picker's panel.
using Pattern = std::string;

// What must stay clear of what at one moment of the order (the dump of that name).
struct Moment {
    const char* dump;
    std::vector<Pattern> above;    // buttons and tiles over the scene
    std::vector<Pattern> clearOf;  // what the player must reach or see
};

const std::vector<Pattern> kBar = {"settings_menu/mainbtn_set_on", "settings_menu/mainbtn_map",
                                   "moregames_btn_view/root/moregames", "next_menu/mainbtn_next"};
const std::vector<Pattern> kTitleButtons = {
    "moregames_view/root/moregames", "addMoreView/root/root/*", "kefu", "common", "yinsizhengce/yuyan", "paopao/yuyan"};

const Moment kMoments[] = {
    {"00-title", kTitleButtons, {"start", "nv/shen"}},
    {"01-hall", kBar, {"duihua_guke", "ren"}},
    // The idle hint taps the bubble below its words.
    {"01-hall", {"hint_head"}, {"duihua_guke/text"}},
    // The tool board is painted on the room's wall: its mark in the layout carries its box.
    {"02-workshop", kBar, {"yuanshi", "jia_zuo", "jia_you", "xingzhuang", "bg/gongjuban"}},
    // Slid in and waiting for a stone: the panel keeps the open vise in sight.
    {"02-stone-panel",
     {"XiangLianYuanShiView/root/bg"},
     {"root/yuanshi/jia_zuo", "root/yuanshi/jia_you", "root/yuanshi/yuanshi"}},
    {"07-machine1-waits", kBar, {"jiqi1/tool/*"}},
    {"10-machine2-waits", kBar, {"jiqi2/tool/*"}},
    {"12-machine3-waits", kBar, {"jiqi3/tool/*"}},
    {"15-delivery", kBar, {"liwu", "buna"}},
    {"17-thanks", kBar, {"duihua"}},
};

// The ring workshop as its first step waits: the ring cones are painted on the room's wall.
const Moment kRingMoments[] = {
    {"r02-raw-stone", kBar, {"bg/zhuizi", "jia_zuo", "jia_you"}},
};

// A tapping guide hand points at one of a machine's options: its box covers that one at most,
// never the neighbours the player may tap as well.
struct HandMoment {
    const char* dump;
    Pattern options;
};
const HandMoment kHandMoments[] = {
    {"07-machine1-waits", "jiqi1/tool/*"},
    {"10-machine2-waits", "jiqi2/tool/*"},
    {"12-machine3-waits", "jiqi3/tool/*"},
};

struct Box {
    std::string path;
    float x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

bool matches(const std::vector<std::string>& chain, const Pattern& pattern) {
    std::vector<std::string> parts;
    std::istringstream in(pattern);
    for (std::string p; std::getline(in, p, '/');) parts.push_back(p);
    if (parts.size() > chain.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& want = parts[parts.size() - 1 - i];
        if (want != "*" && want != chain[chain.size() - 1 - i]) return false;
    }
    return true;
}

// Every shown, opaque, non-empty node of the dump whose chain of names matches one of `patterns`.
void collect(const rapidjson::Value& node, std::vector<std::string>& chain, const std::vector<Pattern>& patterns,
             std::vector<Box>& out) {
    if (!node.IsObject()) return;
    if (node.HasMember("visible") && node["visible"].IsBool() && !node["visible"].GetBool()) return;
    if (node.HasMember("opacity") && node["opacity"].IsNumber() && node["opacity"].GetDouble() == 0) return;
    std::string name = node.HasMember("name") && node["name"].IsString() ? node["name"].GetString() : "";
    if (name.empty() && node.HasMember("type") && node["type"].IsString()) name = node["type"].GetString();
    chain.push_back(name);
    if (node.HasMember("box") && node["box"].IsArray() && node["box"].Size() == 4) {
        const auto& b = node["box"];
        Box box{"", b[0].GetFloat(), b[1].GetFloat(), b[2].GetFloat(), b[3].GetFloat()};
        if (box.w > 0 && box.h > 0 && !chain.back().empty())
            for (const Pattern& p : patterns)
                if (matches(chain, p)) {
                    for (const std::string& n : chain) box.path += (box.path.empty() ? "" : "/") + n;
                    out.push_back(box);
                    break;
                }
    }
    if (node.HasMember("children") && node["children"].IsArray())
        for (const auto& child : node["children"].GetArray()) collect(child, chain, patterns, out);
    chain.pop_back();
}

std::vector<Box> boxes(const rapidjson::Document& dump, const std::vector<Pattern>& patterns) {
    std::vector<Box> out;
    std::vector<std::string> chain;
    collect(dump, chain, patterns, out);
    return out;
}

// `script` with a dump beside every screenshot, and one of the title.
std::string withDumps(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    bool titled = false;
    for (std::string line; std::getline(in, line);) {
        if (!titled && line == "tap-node start") {
            out += "wait 2\ndump 00-title.json\nscreenshot 00-title.png\n";
            titled = true;
        }
        if (line.rfind("drop tool1/yuanshi", 0) == 0)
            out += "wait-for tool1/yuanshi#1 ready=1\ndump 02-stone-panel.json\nscreenshot 02-stone-panel.png\n";
        if (line.rfind("screenshot ", 0) == 0) out += "dump " + line.substr(11, line.size() - 15) + ".json\n";
        out += line + "\n";
    }
    return out;
}

rapidjson::Document readDump(const fs::path& file);

void checkHands(const fs::path& folder) {
    for (const HandMoment& m : kHandMoments) {
        SCOPED_TRACE(m.dump);
        rapidjson::Document dump = readDump(folder / (std::string(m.dump) + ".json"));
        ASSERT_FALSE(dump.HasParseError());
        std::vector<Box> hands = boxes(dump, {"click_head"}), options = boxes(dump, {m.options});
        ASSERT_EQ(hands.size(), 1u) << "no tapping hand: the moment was missed";
        std::string covered;
        for (const Box& o : options)
            if (hands[0].overlaps(o)) covered += " " + o.path;
        EXPECT_LE(std::count(covered.begin(), covered.end(), ' '), 1) << "the hand covers" << covered;
    }
}

rapidjson::Document readDump(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document dump;
    dump.Parse(text.str().c_str());
    return dump;
}

// Plays `script` at every shape into layout-run/<shape><suffix> and checks its moments there.
template <size_t N>
void checkRun(const std::string& script, const std::string& suffix, const Moment (&moments)[N]) {
    fs::path runs = fs::read_symlink("/proc/self/exe").parent_path() / "layout-run";
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.folder);
        fs::path folder = runs / (shape.folder + suffix);
        fs::remove_all(folder);
        ShellRun run = playScript(script, folder, shape.options);
        ASSERT_EQ(run.status, 0) << run.output;
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.dump);
            rapidjson::Document dump = readDump(folder / (std::string(m.dump) + ".json"));
            ASSERT_FALSE(dump.HasParseError());
            std::vector<Box> above = boxes(dump, m.above), below = boxes(dump, m.clearOf);
            EXPECT_FALSE(above.empty());
            EXPECT_FALSE(below.empty()) << "nothing to keep clear: the moment was missed";
            for (const Box& a : above)
                for (const Box& b : below) EXPECT_FALSE(a.overlaps(b)) << a.path << " covers " << b.path;
        }
        if (suffix.empty()) checkHands(folder);
    }
}

}  // namespace

TEST(LayoutBoxes, NothingCoversWhatThePlayerMustReachOnEveryScreenShape) {
    checkRun(withDumps(scriptText("whole_necklace_order.txt")), "", kMoments);
}

TEST(LayoutBoxes, NothingCoversTheRingWorkshopOnEveryScreenShape) {
    checkRun(withDumps(scriptBefore("drag-node tool/yuanshi/yuanshi jindu 10",
                                    "ring_start.txt to_the_hall.txt ring_order.txt")),
             "-ring", kRingMoments);
}

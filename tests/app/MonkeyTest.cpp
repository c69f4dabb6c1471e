#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <rapidjson/stringbuffer.h>

#include "support/ResourceCopyFixture.h"

// The random player over the whole game from the first launch; under the
// sanitizers in their build. tools/monkey.sh runs it long.
class MonkeyTest : public ResourceCopyTest {};

TEST_F(MonkeyTest, ASeededRunVisitsTheGameAndRepeatsExactly) {
    // A seed whose player gets from the title through the story and the hall into the first workshop in time.
    const std::string script = "monkey 5 2500 600\n";
    ShellRun first = play(script), second = play(script);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* place : {"scene=4", "scene=5", "scene=6 step="})  // story, shop hall, necklace workshop
        EXPECT_NE(first.output.find(std::string("monkey place ") + place), std::string::npos) << place;
    EXPECT_EQ(first.output, second.output) << "the same seed plays the same game";
}

TEST_F(MonkeyTest, ScreenShapesAndCutOutsHoldToo) {
    for (const char* shape : {"--size 2400x1080 --safe-left 80", "--size 2048x1536"}) {
        SCOPED_TRACE(shape);
        ShellRun r = play("monkey 5 1500 600\n", shape);
        EXPECT_EQ(r.status, 0) << r.output;
    }
}

// A title without its start button is a screen the player cannot leave.
TEST_F(MonkeyTest, TheWatchdogNamesAScreenThatLeadsNowhere) {
    auto layout = resources() / "ygt_csb" / "kaichang.csb";
    std::stringstream text;
    text << std::ifstream(layout).rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    ASSERT_TRUE(doc.IsObject());
    auto& children = doc["root"]["children"];
    for (auto it = children.Begin(); it != children.End();)
        it = it->HasMember("name") && std::string((*it)["name"].GetString()) == "start" ? children.Erase(it) : it + 1;
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    std::ofstream(layout) << out.GetString();

    // Past the consent by hand: the random player is to meet the title, not the policy window.
    ShellRun r = play("wait 0.6\ntap-node di/agree\nmonkey 3 100000 60\n");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("stuck for 60 s at scene=2 "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("view=HomeView"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("monkey last "), std::string::npos) << r.output;
}

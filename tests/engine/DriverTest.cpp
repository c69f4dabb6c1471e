/*
 * Runs driver commands against a live test scene and checks what they leave behind: screenshots, a
 * dump, printed lines, status codes and the number of frames passed. The fixture starts the scene,
 * collects the driver's output in a string and provides a temporary folder for the files. Most
 * tests hand a whole script to runText and look at its status; the wait-for test uses runLine,
 * which also hands back the error text. Node paths are tested on resolveNodePath directly, without
 * a script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/driver/Driver.h"
#include "engine/driver/NodePath.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/TestScene.h"

using namespace eng;

class DriverScript : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the scene and driver calls here
        // happen between the two.
        EngineTest::SetUp();
        Director::getInstance()->runWithScene(createTestScene().get());
        // The callback holds this fixture's address, so TearDown has to replace it before the
        // fixture is destroyed.
        Driver::getInstance()->setOutput([this](const std::string& l) { printed_ += l + "\n"; });
        // The process id keeps test processes running side by side out of each other's files.
        // Tests within one process get the same folder name, so TearDown must empty it for the
        // next one.
        dir_ = std::filesystem::temp_directory_path() / ("trinketta_driver_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        Driver::getInstance()->setOutput([](const std::string& l) { std::puts(l.c_str()); });
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }
    // In these tests the status is 0 when the script ran to its end and 2 when a line failed.
    int run(const std::string& script) { return Driver::getInstance()->runText(script, "test"); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    std::string printed_;
    std::filesystem::path dir_;
};

TEST_F(DriverScript, DragMovesTheGemAndTheScreenshotAndDumpShowIt) {
    // The gem starts at the window centre (512, 340); drag it to (200, 150).
    std::string script = "drag 512 340 200 150 8\nwait 0.5\nscreenshot " + path("shot.png") + "\ndump " +
                         path("dump.json") + "\nprint node backdrop/gem\n";
    ASSERT_EQ(run(script), 0);

    Image shot = Image::loadFile(path("shot.png"));
    ASSERT_EQ(shot.width(), 1024);
    ASSERT_EQ(shot.height(), 680);
    // Script coordinates and image coordinates agree here: what is dropped at (200, 150) is looked
    // up at pixel (200, 150).
    Color4B atNew = shot.pixelAt(200, 150), atOld = shot.pixelAt(512, 340);
    EXPECT_GT(atNew.b, 150) << "the violet gem is where it was dropped";
    EXPECT_EQ(atOld, (Color4B{255, 214, 226, 255})) << "only the backdrop is left where it was";

    std::ifstream in(path("dump.json"));
    std::stringstream dump;
    dump << in.rdbuf();
    EXPECT_NE(dump.str().find("\"name\":\"gem\""), std::string::npos);
    EXPECT_NE(dump.str().find("\"texture\":\"test/gem\""), std::string::npos);
    EXPECT_NE(printed_.find("node backdrop/gem visible=1 shown=1 opacity=255"), std::string::npos) << printed_;
}

TEST_F(DriverScript, BadLinesStopTheScriptWithStatusTwo) {
    // The lines range from an unknown command, through too few, too many, non-numeric or negative
    // arguments, to a node that does not exist and an unclosed quote.
    const char* bad[] = {"jump 1 2", "tap 1",         "tap x 2",           "wait -1",  "tap-node nowhere",
                         "print",    "print nothing", "drag 1 2 3 4 many", "key home", "screenshot \"unclosed"};
    for (const char* line : bad) {
        // The good line before shows that the script had started; the print after it is the one
        // that must not run.
        EXPECT_EQ(run(std::string("wait 0\n") + line + "\nprint time\n"), 2) << line;
    }
    // The output piles up over all the scripts above, so one search covers them all. It fails on
    // the word "time" in whatever was printed, so a new bad line must not cause output containing
    // it.
    EXPECT_EQ(printed_.find("time"), std::string::npos) << "nothing after a bad line runs";
}

TEST_F(DriverScript, PathsMatchChainsAndTagsPickSiblings) {
    Node* root = Director::getInstance()->getRunningScene();
    auto tool = Node::create();
    tool->setName("tool");
    root->addChild(tool.get());
    // Builds three siblings with the same name, told apart only by tags 1 to 3, each holding an
    // untagged child that has that name too.
    for (int tag = 1; tag <= 3; ++tag) {
        auto stone = Node::create();
        stone->setName("yuanshi");
        stone->setTag(tag);
        auto inner = Node::create();
        inner->setName("yuanshi");
        stone->addChild(inner.get());
        tool->addChild(stone.get());
    }
    std::string error;
    EXPECT_EQ(resolveNodePath(root, "tool/yuanshi#2", error), tool->getChildByTag(2));
    // The path need not begin at the scene's own child: "tool" is left out. The tag picks the
    // third stone, and the second part then steps to the child inside it.
    EXPECT_EQ(resolveNodePath(root, "yuanshi#3/yuanshi", error), tool->getChildByTag(3)->getChildren()[0].get());
    // All three stones fit, so the result is null with an error, not simply the first match.
    EXPECT_EQ(resolveNodePath(root, "tool/yuanshi", error), nullptr);
    EXPECT_NE(error.find("ambiguous"), std::string::npos);
    EXPECT_EQ(resolveNodePath(root, "backdrop/missing", error), nullptr);
    EXPECT_NE(error.find("backdrop/missing"), std::string::npos);
    EXPECT_EQ(resolveNodePath(root, "gem", error)->getName(), "gem") << "first name anywhere under the scene";
}

TEST_F(DriverScript, ScreenshotsAreAllWrittenWhenTheRunReturns) {
    // Encoded on another thread, but every file is there, whole, once the script has run.
    std::string script;
    for (int i = 0; i < 4; ++i) script += "drag 512 340 " + std::to_string(100 + 100 * i) + " 150 2\nscreenshot " +
                                          path(("shot" + std::to_string(i) + ".png").c_str()) + "\n";
    ASSERT_EQ(run(script), 0);
    // The files are read straight after the run returns, with no wait in between, so the run
    // itself must have finished the writing.
    for (int i = 0; i < 4; ++i) {
        Image shot = Image::loadFile(path(("shot" + std::to_string(i) + ".png").c_str()));
        ASSERT_EQ(shot.width(), 1024) << i;
        EXPECT_GT(shot.pixelAt(100 + 100 * i, 150).b, 150) << "screenshot " << i << " shows the gem where it was then";
    }
}

TEST_F(DriverScript, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // The parent folder exists, so it is the writing of the file that fails, not the reading of
    // the line; that late failure must still reach the run's status.
    std::filesystem::create_directories(dir_ / "taken.png");  // a folder where the file should go
    EXPECT_EQ(run("screenshot " + path("taken.png") + "\n"), 2);
}

TEST_F(DriverScript, ASeedRepeatsTheRandomChoices) {
    ASSERT_EQ(run("seed 7\n"), 0);
    // Drawn outside the script, so the command has to seed the process-wide generator. Without the
    // second seed, the next draw would simply continue the sequence.
    int first = std::rand();
    ASSERT_EQ(run("seed 7\n"), 0);
    EXPECT_EQ(std::rand(), first);
    EXPECT_EQ(run("seed x\n"), 2);
}

// `wait-for` lets frames pass until the node is as asked, no more: the gem hides after 0.5 s and takes tag 5
// after 0.25 s; a timeout is an error naming what did not come.
TEST_F(DriverScript, WaitForLetsFramesPassUntilTheNodeIsAsAsked) {
    Node* gem = Director::getInstance()->getRunningScene()->getChildByName("backdrop")->getChildByName("gem");
    auto later = [gem](double seconds, std::function<void()> then) {
        gem->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(then))).get());
    };
    later(0.5, [gem] { gem->setVisible(false); });
    later(0.25, [gem] { gem->setTag(5); });
    // The rows share one timeline and must stay in this order. At 60 frames a second the tag comes
    // after 0.25 s, 15 frames; the gem hides at 0.5 s, frame 30, so 15 more. The fourth row then
    // finds it already hidden and passes no frame, and a node that does not exist counts as gone.
    struct Case {
        const char* line;
        unsigned long frames;  // frames that pass
    } cases[] = {
        {"wait-for backdrop/gem", 0},
        {"wait-for backdrop/gem tag=5", 15},
        {"wait-for backdrop/gem gone 2", 15},
        {"wait-for backdrop/gem gone", 0},
        {"wait-for nowhere gone 0.1", 0},
    };
    for (const Case& c : cases) {
        // Taken again for each row, because the total goes on growing from one row to the next.
        unsigned long before = Director::getInstance()->getTotalFrames();
        std::string error;
        EXPECT_TRUE(Driver::getInstance()->runLine(c.line, error)) << c.line << ": " << error;
        EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, c.frames) << c.line;
    }
    // These rows rely on the state left above: the gem is hidden and has tag 5, so the first two
    // time out. The last two are refused for their wording; "gone 0" fails although the gem is
    // already gone.
    struct Failing {
        const char* line;
        const char* message;
    } failing[] = {
        {"wait-for backdrop/gem visible 0.5", "backdrop/gem is still not visible after 0.5 s"},
        {"wait-for backdrop/gem tag=6 0.1", "backdrop/gem is still not tag=6 after 0.1 s"},
        {"wait-for backdrop/gem shiny", "expected visible, gone or FACT=VALUE"},
        {"wait-for backdrop/gem gone 0", "expected a timeout in seconds"},
    };
    for (const Failing& c : failing) {
        std::string error;
        EXPECT_FALSE(Driver::getInstance()->runLine(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.line << ": " << error;
    }
}

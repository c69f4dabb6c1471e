/*
 * Checks that text commands can play the phone: they choose the host, set its answers, mark
 * methods as missing and fire its callbacks. SetUp registers the commands and diverts the driver's
 * output into a string. A test then runs lines with run(), calls SDKManager as the game would, and
 * compares printed text, error text or game state. Callbacks need a further frame before their
 * effect can be seen.
 */
#include "engine/driver/Driver.h"
#include "host/HostDriverCommands.h"
#include "host/SDKManager.h"
#include "state/DataManager.h"
#include "tests/host/HostFixture.h"

class HostDriver : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        registerHostDriverCommands();
        eng::Driver::getInstance()->setOutput([this](const std::string& l) { printed_ += l + "\n"; });
    }
    void TearDown() override {
        // The lambda from SetUp holds this fixture, so it has to be replaced before the fixture is
        // destroyed; printing then goes to standard output.
        eng::Driver::getInstance()->setOutput([](const std::string& l) { std::puts(l.c_str()); });
        HostTest::TearDown();
    }
    // Keeps the error text of the latest line only; the next call overwrites it.
    bool run(const std::string& line) {
        std::string error;
        bool ok = eng::Driver::getInstance()->runLine(line, error);
        error_ = error;
        return ok;
    }

    std::string printed_, error_;
};

TEST_F(HostDriver, AnswersMissingMethodsAndThePrintedCalls) {
    ASSERT_TRUE(run("host use scripted"));
    EXPECT_EQ(scriptedHost(), host_) << "using it again keeps the host and its record";
    ASSERT_TRUE(run("host answer getBannerHeight \"  40 \""));
    ASSERT_TRUE(run("host missing hideBanner"));
    // The quoted answer with spaces around it is read as 40, and 15 is added, which gives 55.
    EXPECT_EQ(SDKManager::getInstance()->getBannerHeight(), 55);
    SDKManager::getInstance()->hideBanner();
    SDKManager::getInstance()->onApp("https://example.org/x");
    ASSERT_TRUE(run("print host"));
    // hideBanner was called too, but a method marked missing leaves no line in the record.
    EXPECT_EQ(printed_, "host getBannerHeight\nhost onApp https://example.org/x\n");

    ASSERT_TRUE(run("host clear"));
    printed_.clear();
    ASSERT_TRUE(run("print host"));
    EXPECT_EQ(printed_, "");
}

TEST_F(HostDriver, ACallbackRunsAsAPostedTaskOnTheNextFrame) {
    ASSERT_TRUE(run("host callback ADBannerManager.onBannerSuccess"));
    EXPECT_FALSE(SDKManager::getInstance()->getBannerSuccess());
    ASSERT_TRUE(run("frames 1"));
    EXPECT_TRUE(SDKManager::getInstance()->getBannerSuccess());

    ASSERT_TRUE(run("host callback APPListManager.setAppList com.x,com.y"));
    ASSERT_TRUE(run("frames 1"));
    EXPECT_EQ(DataManager::getInstance()->getAppList(), (std::vector<std::string>{"com.x", "com.y"}));
}

TEST_F(HostDriver, BadLinesSayWhatIsWrong) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"host", "usage: host"},
        {"host frob", "usage: host"},
        {"host use phone", "unknown host 'phone'"},
        {"host answer nope 1", "unknown host method 'nope'"},
        {"host answer showBanner 1", "showBanner answers nothing"},
        {"host answer getLanguage", "usage: host answer METHOD TEXT"},
        {"host callback Foo.bar", "unknown host callback 'Foo.bar'"},
        {"host callback ADBannerManager.onBannerClose now", "takes no argument"},
        {"print host extra", "takes no arguments"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(run(c.line)) << c.line;
        EXPECT_NE(error_.find(c.message), std::string::npos) << c.line << " -> " << error_;
    }
    ASSERT_TRUE(run("host use none"));
    // The line is well formed, so it fails only because there is no scripted host to hold the
    // answer.
    EXPECT_FALSE(run("host answer getLanguage 9"));
    EXPECT_NE(error_.find("host use scripted"), std::string::npos) << error_;
}

/*
 * Tests the property list reader and writer: values written out and read back, typed getters with
 * their defaults, malformed text, and loading an array of dictionaries as rows of text. Bad input
 * never yields a partial result here: the parser returns a null value and logs one line that names
 * the source and the fault. The fixture adds the test data folder to the shared search paths so
 * that files can be asked for by bare name. Tests look at the collected log lines as well as at
 * the values, since a clean parse must log nothing.
 */
#include <gtest/gtest.h>

#include "engine/formats/Plist.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class PlistTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved after the base setup and restored before the base teardown, so the two fixtures
        // undo their changes in reverse order.
        savedPaths_ = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(std::string(TRINKETTA_TEST_DATA) + "/formats");
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(savedPaths_);
        EngineTest::TearDown();
    }
    std::vector<std::string> savedPaths_;
};

// Wraps a body in the XML header and the root element, so that a case holds only the part it is
// about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

}  // namespace

TEST_F(PlistTest, EveryValueTypeSurvivesWritingAndReadingBack) {
    PlistValue inner = PlistValue::dict();
    // The keys go in out of alphabetical order on purpose; a dictionary that sorted them would
    // fail the key check below.
    inner.set("zeta", PlistValue::integer(-7));
    inner.set("alpha", PlistValue::real(0.1));
    PlistValue list = PlistValue::array();
    list.push(PlistValue::string("a & <b> \"c\""));
    // Leading and trailing spaces are part of a string and must not be trimmed, unlike those
    // around the number in <integer> 42 </integer>.
    list.push(PlistValue::string("  padded  "));
    list.push(PlistValue::string(""));
    // The smallest 64-bit integer has no positive counterpart, so code that read the digits first
    // and negated afterwards would overflow.
    list.push(PlistValue::integer(INT64_MIN));
    list.push(PlistValue::real(1e20));
    list.push(PlistValue::real(-2.5));
    list.push(PlistValue::boolean(true));
    list.push(PlistValue::boolean(false));
    list.push(PlistValue::array());
    list.push(PlistValue::dict());
    list.push(inner);
    PlistValue root = PlistValue::dict();
    root.set("list", list);
    root.set("text", PlistValue::string("Ünïcødé ✓\nsecond line"));

    PlistValue back = Plist::parseString(Plist::toXml(root), "round-trip");
    EXPECT_TRUE(back == root) << Plist::toXml(back);
    // The nested dictionary was the eleventh value pushed, hence index 10.
    EXPECT_EQ(back["list"].at(10).keys(), (std::vector<std::string>{"zeta", "alpha"})) << "file order is kept";
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(PlistTest, HandWrittenFileReadsWithTypedGettersAndDefaults) {
    PlistValue v = Plist::parseString(plist(R"(
        <!-- a comment between values -->
        <dict>
            <key>count</key> <integer> 42 </integer>
            <key>ratio</key> <real>2.75</real>
            <key>asText</key> <string>3.5</string>
            <key>on</key> <true/>
            <key>blob</key> <data>
                AAEC
            </data>
            <key>when</key> <date>2024-01-02T03:04:05Z</date>
            <key>count</key> <integer>43</integer>
        </dict>)"),
                                      "hand");
    ASSERT_TRUE(v.isDict());
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"count", "ratio", "asText", "on", "blob", "when"}))
        << "a repeated key replaces the value in place";
    // The second <integer> for this key wins, while the key stays first in the order.
    EXPECT_EQ(v.getInt("count"), 43);
    EXPECT_EQ(v.getString("count"), "43");
    // Reading a real as an integer cuts off the fraction: 2.75 gives 2, not 3.
    EXPECT_EQ(v.getInt("ratio"), 2);
    // Getters convert across types, so text that holds a number can be read as one.
    EXPECT_DOUBLE_EQ(v.getReal("asText"), 3.5);
    EXPECT_TRUE(v.getBool("on"));
    // The content of <data> stays as its text without the surrounding white space; it isn't
    // decoded.
    EXPECT_EQ(v.getString("blob"), "AAEC");
    EXPECT_EQ(v.getString("when"), "2024-01-02T03:04:05Z");
    EXPECT_EQ(v.getInt("missing", 9), 9);
    EXPECT_EQ(v.getString("on"), "true");
    EXPECT_DOUBLE_EQ(v["when"].asReal(-1), -1) << "text that is not a number gives the default";
    EXPECT_TRUE(v["count"]["nested"].isNull()) << "looking into a scalar is harmless";
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(PlistTest, MalformedTextLogsOneLineAndGivesNothing) {
    // Three hundred nested arrays form valid XML, so this case fails on depth alone.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<array>";
    for (int i = 0; i < 300; ++i) deep += "</array>";
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {"", "not well-formed"},
        {"<plist><dict><key>a</key>", "not well-formed"},
        {"<html><body/></html>", "root element is <html>"},
        {plist(""), "holds no value"},
        {plist("<string>a</string><string>b</string>"), "more than one value"},
        {plist("<dict><key>a</key></dict>"), "key \"a\" has no value"},
        {plist("<dict><string>x</string></dict>"), "where a <key> belongs"},
        {plist("<integer>12x</integer>"), "not an integer"},
        {plist("<integer/>"), "not an integer"},
        {plist("<integer>99999999999999999999</integer>"), "out of range"},
        {plist("<array><real>abc</real></array>"), "not a real number"},
        {plist("<dict><key>c</key><color/></dict>"), "unknown element <color>"},
        {plist("<string>a<b/>c</string>"), "holds an element"},
        {plist(deep), "not well-formed"},  // refused before it can eat the stack
    };
    for (const auto& c : cases) {
        // Each case must log exactly one line, so the lines of the previous case are cleared
        // first.
        logLines_.clear();
        PlistValue v = Plist::parseString(c.text, "bad.plist");
        // Only the first 80 characters go into the message, because the nested case is 4500
        // characters long.
        EXPECT_TRUE(v.isNull()) << c.text.substr(0, 80);
        ASSERT_EQ(logLines_.size(), 1u) << c.text.substr(0, 80);
        EXPECT_NE(logLines_[0].find("bad.plist"), std::string::npos) << logLines_[0];
        EXPECT_NE(logLines_[0].find(c.fault), std::string::npos) << logLines_[0];
    }
}

TEST_F(PlistTest, MissingFileLogsItsName) {
    EXPECT_TRUE(Plist::loadFile("nowhere.plist").isNull());
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_TRUE(logged("nowhere.plist: file not found"));
}

TEST_F(PlistTest, ArrayOfDictsGivesTextRowsAndSkipsWhatDoesNotFit) {
    auto rows = Plist::loadArrayOfDicts("lang.plist");
    // Entries that aren't dictionaries leave no empty row behind, so the row numbers count only
    // the dictionaries.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("id"), "1");
    EXPECT_EQ(rows[0].at("info"), "Welcome to the shop!");
    EXPECT_EQ(rows[1].at("id"), "2") << "numbers come back as text";
    EXPECT_EQ(rows[1].at("info"), "Rings & <b>necklaces</b>");
    EXPECT_EQ(rows[1].at("weight"), "0.5");
    EXPECT_EQ(rows[1].at("new"), "true");
    // A nested array has no text form: its key is left out of the row, and the rest of the row is
    // kept.
    EXPECT_EQ(rows[1].count("variants"), 0u);
    EXPECT_EQ(rows[2].at("info"), "Ünïcødé ✓");
    ASSERT_EQ(logLines_.size(), 1u) << "the string element and the nested array, reported together";
    EXPECT_TRUE(logged("lang.plist: skipped 2 entries"));

    logLines_.clear();
    EXPECT_TRUE(Plist::loadArrayOfDicts("dict-root.plist").empty());
    EXPECT_TRUE(logged("dict-root.plist: root is not an array of dictionaries"));
    EXPECT_TRUE(Plist::loadArrayOfDicts("nowhere.plist").empty());
    // One line comes from the wrong root and one from the missing file, so the row loader adds
    // nothing of its own when the reader has already reported the failure.
    EXPECT_EQ(logLines_.size(), 2u) << "a missing file is reported once, by the reader";
}

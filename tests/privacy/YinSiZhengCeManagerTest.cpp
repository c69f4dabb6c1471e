/*
 * Feeds the policy manager pages and answers directly, with no window and no network, and checks
 * the plain text it keeps. Two ways lead in: decodeNeiRong takes bare HTML, while
 * onResponseCallback takes a tagged answer whose JSON holds the HTML at data.p_content. Both end
 * in the one text that getYinSiNeiRong returns. The manager is a singleton, so the fixture empties
 * its text, server and sender around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "privacy/YinSiZhengCeManager.h"
#include "support/EngineFixture.h"

namespace {

class PolicyTextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        policy()->setYinSiNeiRong("");
        policy()->setServer("http://policy.test");
        policy()->setSender([this](const eng::HttpRequest& r) { sent_.push_back(r); });
    }
    void TearDown() override {
        policy()->setSender(nullptr);
        policy()->setServer("");
        policy()->setYinSiNeiRong("");
        EngineTest::TearDown();
    }
    static YinSiZhengCeManager* policy() { return YinSiZhengCeManager::getInstance(); }
    void answer(const std::string& body, const std::string& tag = YinSiZhengCeManager::kRequestTag) {
        eng::HttpResponse r;
        r.succeed = true;
        r.tag = tag;
        r.body.assign(body.begin(), body.end());
        policy()->onResponseCallback(r);
    }
    std::vector<eng::HttpRequest> sent_;
};

TEST_F(PolicyTextTest, HtmlBecomesPlainLines) {
    // The result ends in a line end, added only where the page did not bring one, so even an empty
    // page gives "\n". References are decoded once: "&amp;lt;" stops at "&lt;" and does not go on
    // to "<". An unknown or malformed reference becomes a space, a number that is no valid
    // character becomes U+FFFD, and a lone mark stays as written.
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"<p>Hello</p><p>World<br/>Again</p>", "Hello\nWorld\nAgain\n"},
        {"a &amp; b", "a & b\n"},
        {"&bull; one &#8226; two &#x2022; three", "\u2022 one \u2022 two \u2022 three\n"},
        {"&lt;b&gt; is &quot;bold&quot; &apos;", "<b> is \"bold\" '\n"},
        {"no&nbsp;break &copy; &eacute;t&eacute;", "no\u00a0break \u00a9 \u00e9t\u00e9\n"},
        {"&amp;lt; once", "&lt; once\n"},
        {"&unknown; &#xZZ; &#0; &#x110000;", "    \ufffd \ufffd\n"},
        {"Tom & Jerry; R&D", "Tom & Jerry; R&D\n"},
        {"a &&amp; b &;", "a && b &;\n"},
        {"x > 3 <b>y</b>", "x > 3 y\n"},
        {"", "\n"},
        {"plain words, no marks", "plain words, no marks\n"},
        {"an < open tag", "an < open tag\n"},
        {"<p></p>", "\n"},
        {"a</p></p>b", "a\n\nb\n"},
    };
    for (const Case& c : cases) {
        policy()->decodeNeiRong(c.html);
        EXPECT_EQ(policy()->getYinSiNeiRong(), c.text) << c.html;
    }
}

// A hostile page of a few MB, dense in tags, references or lone marks, converts
// in one pass to the text it holds.
TEST_F(PolicyTextTest, ATagDensePageOfMegabytesConvertsWhole) {
    const size_t kRepeats = 400000;
    std::string html;
    std::string words;
    for (size_t i = 0; i < kRepeats; ++i) {
        html += "<b>x</b>&amp;";
        words += "x&";
    }
    // The page has 13 bytes per repeat, 5.2 million in all, but its text only 800,000, which stays
    // under the 1 MiB limit and is therefore kept whole.
    policy()->decodeNeiRong(html);
    EXPECT_EQ(policy()->getYinSiNeiRong(), words + "\n");

    const size_t kNested = 200000;
    // The first "<" opens a tag that runs to the first ">", swallowing the other "<" and "deep";
    // the remaining 199,999 ">" are plain text. The "<" run at the very end finds no ">" and stays
    // as text.
    std::string nested = std::string(kNested, '<') + "deep" + std::string(kNested, '>');
    policy()->decodeNeiRong(nested + " and " + std::string(kNested, '&') + std::string(kNested, '<'));
    EXPECT_EQ(policy()->getYinSiNeiRong(),
              std::string(kNested - 1, '>') + " and " + std::string(kNested, '&') + std::string(kNested, '<') + "\n");
}

// Beyond any real policy: kept up to 1 MiB, cut at a line's end, and said so.
TEST_F(PolicyTextTest, APageOfSeveralMegabytesOfTextIsCutAtALineEnd) {
    // A line is 28 bytes with its end. 1 MiB is 1,048,576 bytes, so 37,449 whole lines fit,
    // 1,048,572 bytes, and that is the one length which passes all three size checks.
    std::string line = "Twenty-nine letters a line.\n";
    std::string page;
    while (page.size() < (3u << 20)) page += "<p>" + line.substr(0, line.size() - 1) + "</p>";
    policy()->decodeNeiRong(page);
    std::string text = policy()->getYinSiNeiRong();
    EXPECT_LE(text.size(), 1u << 20);
    EXPECT_GT(text.size(), (1u << 20) - line.size());
    EXPECT_EQ(text.size() % line.size(), 0u) << "whole lines only";
    EXPECT_TRUE(logged("policy: text of"));
}

TEST_F(PolicyTextTest, SplittingKeepsEmptyPiecesButNotAnEmptyRest) {
    using V = std::vector<std::string>;
    // A separator at the end opens no further piece, while one in the middle or at the front does
    // leave an empty one.
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("a,,b,", ","), (V{"a", "", "b"}));
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("", ","), (V{""}));
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie("abc", ","), (V{"abc"}));
    EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQie(",", ","), (V{""}));
}

TEST_F(PolicyTextTest, TheRequestAndItsAnswer) {
    policy()->addYinSiHttp();
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].url, "http://policy.test/port/api/protocal?p_type=1");
    EXPECT_EQ(sent_[0].tag, "http_yinsizhengce");
    answer("{\"data\":{\"p_content\":\"<p>Hi</p>\"}}", "other_tag");
    EXPECT_EQ(policy()->getYinSiNeiRong(), "");
    answer("{\"data\":{\"p_content\":\"<p>Hi</p>\"}}");
    EXPECT_EQ(policy()->getYinSiNeiRong(), "Hi\n");
}

TEST_F(PolicyTextTest, BadAnswersAreLoggedAndKeepTheText) {
    policy()->setYinSiNeiRong("kept\n");
    for (const char* body : {"", "nope", "[]", "{\"data\":1}", "{\"data\":{\"p_content\":5}}", "{\"data\":{}}"}) {
        // Emptied for each body, so every bad answer has to log its own line.
        logLines_.clear();
        answer(body);
        EXPECT_EQ(policy()->getYinSiNeiRong(), "kept\n") << body;
        EXPECT_TRUE(logged("policy: answer")) << body;
    }
    eng::HttpResponse failed;
    failed.tag = YinSiZhengCeManager::kRequestTag;
    failed.errorText = "timeout";
    policy()->onResponseCallback(failed);
    EXPECT_TRUE(logged("http fail: timeout"));
}

}  // namespace

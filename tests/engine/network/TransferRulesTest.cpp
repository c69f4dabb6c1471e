/*
 * Checks the client's rules for time limits, redirects, body size and final results as plain
 * calls, with no network, threads or engine. Limits go in and deadlines or redirect counts come
 * out; a CappedBody collects bytes until it is full or refused, and finishedAnswer() joins it with
 * status and transport error into the response a callback would see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/network/TransferRules.h"

using namespace eng;

namespace {

// Seconds are rounded up to whole milliseconds and kept between 1 and 86400000, which is 24 x 3600
// x 1000. The floor is 1 because curl takes a total timeout of 0 as no limit: 0.0001 s is 0.1 ms
// and becomes 1. A request's own timeout replaces only the total, so 2.5 gives 2500 while
// connecting keeps its 10000.
TEST(TransferRules, DeadlinesAreWholeMillisecondsAndNeverNoLimit) {
    struct Case {
        double connect, total, request;
        long connectMs, totalMs;
    };
    // NaN makes ordered comparisons false, so a range check can let it through; it needs a row of
    // its own.
    const double nan = std::nan("");
    const Case cases[] = {
        {10, 30, 0, 10000, 30000},        // the client's limits
        {10, 30, 2.5, 10000, 2500},       // the request's own timeout wins
        {0.0001, 30, -1, 1, 30000},       // a fraction rounds up, a negative request timeout is unset
        {0, -5, 0, 1, 1},                 // zero and negative mean at once, not "no limit"
        {nan, nan, nan, 1, 1},            // so does NaN
        {1e12, 30, 1e12, 86400000, 86400000},  // capped at a day
    };
    for (const auto& c : cases) {
        HttpLimits limits;
        limits.connectTimeoutSeconds = c.connect;
        limits.totalTimeoutSeconds = c.total;
        TransferDeadlines d = transferDeadlines(limits, c.request);
        EXPECT_EQ(d.connectMilliseconds, c.connectMs) << c.connect;
        EXPECT_EQ(d.totalMilliseconds, c.totalMs) << c.total << " " << c.request;
    }
}

TEST(TransferRules, ANegativeRedirectLimitFollowsNone) {
    HttpLimits limits;
    limits.maxRedirects = -3;
    EXPECT_EQ(redirectsAllowed(limits), 0);
    limits.maxRedirects = 2;
    EXPECT_EQ(redirectsAllowed(limits), 2);
}

// 3 + 2 bytes fill the limit of 5 exactly, and an empty chunk still fits. The sixth byte refuses
// the whole body, including the five already kept, so a cut-off answer is never taken for a
// complete one.
TEST(TransferRules, BodyUpToTheLimitIsKeptOneByteMoreRefusesAll) {
    CappedBody body(5);
    EXPECT_TRUE(body.append("abc", 3));
    EXPECT_TRUE(body.append("de", 2));
    EXPECT_TRUE(body.append("", 0));
    EXPECT_FALSE(body.tooLarge());
    // Passed without a move, because the same body is filled further below.
    EXPECT_EQ(finishedAnswer("u", "t", 200, body, "").bodyText(), "abcde");

    EXPECT_FALSE(body.append("f", 1));
    EXPECT_EQ(body.reserve(0), nullptr) << "a refused body stays refused";
    HttpResponse r = finishedAnswer("u", "t", 200, std::move(body), "");
    EXPECT_FALSE(r.succeed);
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(r.errorText, "answer larger than the limit of 5 bytes");
}

// With 2 bytes held, adding the largest size_t wraps round to 1, which is below the limit of 4.
// The check therefore has to compare the chunk with the room left.
TEST(TransferRules, AHugeChunkDoesNotWrapTheLimit) {
    CappedBody body(4);
    ASSERT_TRUE(body.append("ab", 2));
    EXPECT_EQ(body.reserve(std::numeric_limits<size_t>::max()), nullptr);
    EXPECT_TRUE(body.tooLarge());
}

// A refusal is lasting, so a new body is used for each length. After 11 was declared against a
// limit of 10, even a single byte is turned away.
TEST(TransferRules, ADeclaredLengthOverTheLimitIsRefusedBeforeTheBody) {
    CappedBody fits(10);
    EXPECT_TRUE(fits.acceptsDeclared(10));
    CappedBody over(10);
    EXPECT_FALSE(over.acceptsDeclared(11));
    EXPECT_FALSE(over.append("a", 1));
    CappedBody huge(10);
    EXPECT_FALSE(huge.acceptsDeclared(std::numeric_limits<uint64_t>::max()));
}

// When several things went wrong, the size limit is named first, then the transport error, then
// the status: 500 with a write error and a refused body reports only the limit. A 200 still fails
// if the connection broke, and what had arrived is kept.
TEST(TransferRules, TheEndOfATransferBecomesItsAnswer) {
    struct Case {
        int status;
        const char* transportError;
        bool tooLarge;
        bool succeed;
        const char* errorText;
        bool keepsBody;
    };
    const Case cases[] = {
        {200, "", false, true, "", true},
        {204, "", false, true, "", true},
        {404, "", false, false, "HTTP status 404", true},  // an error page still comes with the answer
        {301, "", false, false, "HTTP status 301", true},  // a redirect not followed
        {0, "timed out", false, false, "timed out", true},
        {200, "connection reset", false, false, "connection reset", true},
        {200, "", true, false, "answer larger than the limit of 8 bytes", false},
        {500, "write error", true, false, "answer larger than the limit of 8 bytes", false},
    };
    for (const auto& c : cases) {
        CappedBody body(8);
        // Four bytes fit in the limit of 8, so the body is too large only where refuse() says so,
        // and the page must then be gone from the answer.
        body.append("page", 4);
        if (c.tooLarge) body.refuse();
        HttpResponse r = finishedAnswer("http://x/", "tag", c.status, std::move(body), c.transportError);
        EXPECT_EQ(r.succeed, c.succeed) << c.status << " " << c.transportError;
        EXPECT_EQ(r.errorText, c.errorText) << c.status;
        EXPECT_EQ(r.responseCode, c.status);
        EXPECT_EQ(r.bodyText(), c.keepsBody ? "page" : "") << c.status;
        EXPECT_EQ(r.url, "http://x/");
        EXPECT_EQ(r.tag, "tag");
    }
}

}  // namespace

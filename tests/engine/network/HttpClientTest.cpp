/*
 * Drives the engine's HTTP client against a scripted local server and checks when, where and with
 * what result its callbacks run. The fixture's send() hands over a request and returns a shared
 * Delivery that the callback fills in; await() then runs frames through the Director until that
 * record shows a call, and checks the thread and frame flags. Answers are expected only while
 * frames run, so a test has to pump before it looks at a result. The client and the driver are
 * singletons, so limits, history and driver settings changed by one test must not reach the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/driver/Driver.h"
#include "engine/network/HttpClient.h"
#include "support/EngineFixture.h"
#include "tests/engine/network/LocalHttpServer.h"

using namespace eng;

namespace {

// What a callback saw: how often it ran, the last answer, and where it ran.
struct Delivery {
    int calls = 0;
    HttpResponse response;
    // Both flags start true and are and-ed with what each call sees, so one call in the wrong
    // place leaves them false for good. While calls is 0 they prove nothing.
    bool onEngineThread = true;
    bool duringFrame = true;
};

// Callbacks built by send() hold `this`, so the client must let go of them before the fixture
// dies; TearDown() does that by shutting the client down. The server is a member and outlives
// TearDown(), so a stalled transfer is ended by the client and not by the server going away.
class HttpTest : public EngineTest {
protected:
    // The client is a singleton, so limits and history are reset here as well as in TearDown(); a
    // test then starts from the defaults whatever ran before it.
    void SetUp() override {
        EngineTest::SetUp();
        client()->resetLimits();
        client()->clearHistory();
    }
    // The order matters: shutdown marks open requests in the history as cancelled, so the history
    // is cleared after it, and the engine itself is taken down last.
    void TearDown() override {
        client()->shutdown();
        client()->resetLimits();
        client()->clearHistory();
        EngineTest::TearDown();
    }
    static HttpClient* client() { return HttpClient::getInstance(); }

    // A timeout of 0 counts as unset, which leaves the client's own total limit in force. The
    // Delivery is shared with the callback, so a test may ignore the returned pointer and the
    // callback still has somewhere to write.
    std::shared_ptr<Delivery> send(const std::string& url, const std::string& tag = "t", double timeout = 0) {
        auto d = std::make_shared<Delivery>();
        HttpRequest request;
        request.url = url;
        request.tag = tag;
        request.timeoutSeconds = timeout;
        // The thread id is taken now, on the thread that calls send(), and compared with the one
        // the callback later runs on.
        request.callback = [this, d, engineThread = std::this_thread::get_id()](const HttpResponse& r) {
            ++d->calls;
            d->response = r;
            d->onEngineThread = d->onEngineThread && std::this_thread::get_id() == engineThread;
            d->duringFrame = d->duringFrame && inFrame_;
        };
        client()->send(std::move(request));
        EXPECT_EQ(d->calls, 0) << "called back from inside send()";
        return d;
    }

    // Runs frames until `done` or a generous wall-clock deadline; real sockets are involved here.
    bool pumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the first frame, so nothing runs if it already holds. The
        // deadline is looked at only between frames; a single blocking frame can overrun it.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Raised only around mainLoop(), so a callback that runs between frames, or in a test
            // that calls frames() instead, is recorded as outside a frame.
            inFrame_ = true;
            Director::getInstance()->mainLoop();
            inFrame_ = false;
            // Gives the network and server threads a chance to run, since this loop otherwise
            // spins without sleeping.
            std::this_thread::yield();
        }
        return true;
    }
    // The checks are EXPECTs, so after a missed deadline the test goes on with a default response
    // and its later checks fail too. The flags are judged for calls made up to this point, not for
    // later ones.
    HttpResponse await(const std::shared_ptr<Delivery>& d) {
        EXPECT_TRUE(pumpUntil([&] { return d->calls > 0; })) << "no answer before the deadline";
        EXPECT_TRUE(d->onEngineThread) << "called back on a worker thread";
        EXPECT_TRUE(d->duringFrame) << "called back outside the frame loop";
        return d->response;
    }

    // Atomic because a callback that wrongly ran on a worker thread would read it while the engine
    // thread writes it; that should show up as a failed check and not as a data race.
    std::atomic<bool> inFrame_{false};
    LocalHttpServer server_;
};

TEST_F(HttpTest, OkAnswerArrivesOnceOnTheEngineThreadDuringAFrame) {
    server_.route("/ok", httpReply(200, "hello"));
    auto d = send(server_.url("/ok"), "greeting");
    HttpResponse r = await(d);
    EXPECT_TRUE(r.succeed);
    EXPECT_EQ(r.responseCode, 200);
    EXPECT_EQ(r.bodyText(), "hello");
    EXPECT_EQ(r.errorText, "");
    EXPECT_EQ(r.tag, "greeting");
    EXPECT_EQ(r.url, server_.url("/ok"));
    // Ten more frames give a second delivery the chance to show itself; await() stops at the first
    // one.
    frames(10);
    EXPECT_EQ(d->calls, 1);
}

TEST_F(HttpTest, RedirectToAnotherWebAddressIsFollowed) {
    server_.route("/ok", httpReply(200, "hello"));
    // The Location is a bare path, so the client has to resolve it against the address it asked
    // for.
    server_.route("/moved", httpReply(302, "", "Location: /ok\r\n"));
    HttpResponse r = await(send(server_.url("/moved")));
    EXPECT_TRUE(r.succeed);
    EXPECT_EQ(r.bodyText(), "hello");
}

// An HTTP error is a complete answer: the transfer worked, so code and body are kept, and only
// `succeed` and the error text tell of the failure. The request's tag has to turn up in the log,
// which lets a reader find the request.
TEST_F(HttpTest, ErrorStatusFailsButKeepsCodeAndBody) {
    server_.route("/missing", httpReply(404, "not here"));
    HttpResponse r = await(send(server_.url("/missing"), "lost"));
    EXPECT_FALSE(r.succeed);
    EXPECT_EQ(r.responseCode, 404);
    EXPECT_EQ(r.bodyText(), "not here");
    EXPECT_NE(r.errorText.find("404"), std::string::npos);
    EXPECT_TRUE(logged("lost"));
}

// Runs one failure after another through the same client, so it also shows that a broken transfer
// does not spoil the next one.
TEST_F(HttpTest, FailingOrHostileServersGiveAFailedAnswer) {
    const std::string big(size_t{64} * 1024, 'x');
    ScriptedReply undeclaredBig;  // no length: the body runs until the server closes
    undeclaredBig.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big;
    ScriptedReply stall;
    stall.stall = true;
    ScriptedReply notHttp;
    notHttp.raw = "hello there, this is no HTTP\r\n\r\n";
    ScriptedReply cutShort;
    // The declared 1000 bytes are exactly the limit set below, so the length itself is acceptable
    // and the failure has to come from the body ending after 13 bytes.
    cutShort.raw = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nonly a little";
    server_.route("/big-declared", httpReply(200, big));
    server_.route("/big-undeclared", undeclaredBig);
    server_.route("/slow", stall);
    // The first address is a proper web address; the scheme has to be checked again for the
    // redirect's target, or a server could point the client at local files.
    server_.route("/to-file", httpReply(302, "", "Location: file:///etc/hostname\r\n"));
    server_.route("/loop", httpReply(302, "", "Location: /loop\r\n"));
    server_.route("/not-http", notHttp);
    server_.route("/cut-short", cutShort);
    // The 64 KiB bodies are far over this limit, while the other replies stay within it.
    // TearDown() restores the default.
    client()->setMaxBodyBytes(1000);

    const struct {
        const char* what;
        std::string url;
        double timeout;
        const char* errorPart;  // our own texts; curl's vary between versions
    } cases[] = {
        {"declared body over the limit", server_.url("/big-declared"), 0, "limit"},
        {"undeclared body over the limit", server_.url("/big-undeclared"), 0, "limit"},
        {"answer slower than the timeout", server_.url("/slow"), 0.3, ""},
        {"redirect to a file address", server_.url("/to-file"), 0, ""},
        {"endless redirects", server_.url("/loop"), 0, ""},
        {"not an HTTP answer", server_.url("/not-http"), 0, ""},
        {"body shorter than declared", server_.url("/cut-short"), 0, ""},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedLocalPort()) + "/x", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the count of one below belongs to this failure alone.
        logLines_.clear();
        HttpResponse r = await(send(c.url, "hostile", c.timeout));
        EXPECT_FALSE(r.succeed);
        EXPECT_FALSE(r.errorText.empty());
        EXPECT_NE(r.errorText.find(c.errorPart), std::string::npos) << r.errorText;
        // Holds for partial bodies too: whatever was received before the failure may be kept, but
        // never more than the limit.
        EXPECT_TRUE(r.bodyText().size() <= 1000);
        EXPECT_EQ(logLines_.size(), 1u);
    }
    EXPECT_EQ(server_.hits("/loop"), 4) << "the first request and three redirects";
}

// These addresses need no network, so exactly one frame must be enough; pumpUntil() would hide a
// delivery that came late.
TEST_F(HttpTest, NonWebAddressesFailOnTheNextFrame) {
    for (const char* url :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "javascript:alert(1)", "http:/x", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        auto d = send(url);
        // The flag is set by hand, as pumpUntil() does it, so that duringFrame can be checked for
        // this single frame.
        inFrame_ = true;
        Director::getInstance()->mainLoop();
        inFrame_ = false;
        ASSERT_EQ(d->calls, 1);
        EXPECT_TRUE(d->duringFrame);
        EXPECT_FALSE(d->response.succeed);
        EXPECT_EQ(d->response.url, url);
        EXPECT_NE(d->response.errorText.find("http"), std::string::npos);
    }
}

// Sends from inside a callback, so the client must not hold a lock or walk a list there that a new
// send() would need. The first request fails on its scheme, which makes its callback come without
// any network.
TEST_F(HttpTest, CallbackMaySendTheNextRequest) {
    server_.route("/ok", httpReply(200, "hello"));
    auto second = std::make_shared<Delivery>();
    HttpRequest retry;
    retry.url = server_.url("/ok");
    retry.callback = [second](const HttpResponse& r) {
        ++second->calls;
        second->response = r;
    };
    HttpRequest first;
    first.url = "file:///nowhere";
    // The lambda keeps its own copy of `retry`, so the request stays valid however late the
    // callback comes.
    first.callback = [retry](const HttpResponse&) { HttpClient::getInstance()->send(retry); };
    client()->send(first);
    ASSERT_TRUE(pumpUntil([&] { return second->calls > 0; }));
    EXPECT_TRUE(second->response.succeed);
}

// Pins the exact text: one line per request in sending order, with tag, address, status code and
// outcome. The code is 0 when there was no HTTP answer.
TEST_F(HttpTest, HistoryListsEveryRequestWithItsResult) {
    server_.route("/ok", httpReply(200, "hello"));
    server_.route("/missing", httpReply(404, ""));
    ScriptedReply stall;
    stall.stall = true;
    server_.route("/slow", stall);
    await(send(server_.url("/ok"), "first"));
    await(send(server_.url("/missing"), "second"));
    await(send("ftp://x/", "third"));
    // Not awaited, so no frame runs from here on and the entry stays pending for both comparisons
    // below.
    send(server_.url("/slow"), "fourth");
    EXPECT_EQ(client()->describeHistory(),
              "http first " + server_.url("/ok") + " 200 ok\n" +  //
                  "http second " + server_.url("/missing") + " 404 fail: HTTP status 404\n" +
                  "http third ftp://x/ 0 fail: only http:// and https:// addresses are allowed\n" + "http fourth " +
                  server_.url("/slow") + " 0 pending\n");

    std::string printed;
    Driver* driver = Driver::getInstance();
    // The hook adds the newline itself, so the text matches describeHistory() only if the driver
    // hands over single lines without one.
    driver->setOutput([&printed](const std::string& l) { printed += l + "\n"; });
    std::string error;
    EXPECT_TRUE(driver->runLine("print http", error)) << error;
    EXPECT_EQ(printed, client()->describeHistory());
    client()->clearHistory();
    printed.clear();
    EXPECT_TRUE(driver->runLine("print http", error)) << error;
    // The hook refers to the local `printed` and the driver outlives this test, so it has to be
    // removed before the function returns. The checks since it was set are EXPECTs, which do not
    // return early.
    driver->setOutput(nullptr);
    EXPECT_EQ(printed, "http none\n");
}

// With the sync on, a frame waits for open requests. One frame must therefore bring in the first
// answer and also the one to the request sent from its callback.
TEST_F(HttpTest, WithHttpSyncEveryAnswerIsInBeforeTheNextFrame) {
    server_.route("/ok", httpReply(200, "hello"));
    std::string error;
    Driver* driver = Driver::getInstance();
    ASSERT_TRUE(driver->runLine("http-sync on", error)) << error;
    auto second = std::make_shared<Delivery>();
    auto first = std::make_shared<Delivery>();
    HttpRequest next{server_.url("/ok"), "second", [second](const HttpResponse& r) {
                         ++second->calls;
                         second->response = r;
                     }};
    HttpRequest request{server_.url("/ok"), "first", [first, next](const HttpResponse&) {
                            ++first->calls;
                            HttpClient::getInstance()->send(next);
                        }};
    client()->send(request);
    frames(1);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1) << "a request sent from an answer is waited for too";
    EXPECT_TRUE(second->response.succeed);
    // An unknown word and a wait of 500 are both refused by the command.
    EXPECT_FALSE(driver->runLine("http-sync maybe", error));
    EXPECT_FALSE(driver->runLine("http-sync on 500", error));
    // The driver is shared between tests, so the sync is switched off again here.
    ASSERT_TRUE(driver->runLine("http-sync off", error)) << error;
}

// The sync wait has its own limit, here 0.2 s. When it runs out, the frame goes on and waiting
// ends altogether.
TEST_F(HttpTest, AServerThatNeverAnswersEndsTheSyncWithOneLogLine) {
    ScriptedReply stall;
    stall.stall = true;
    server_.route("/slow", stall);
    std::string error;
    ASSERT_TRUE(Driver::getInstance()->runLine("http-sync on 0.2", error)) << error;
    auto slow = send(server_.url("/slow"));
    auto started = std::chrono::steady_clock::now();
    frames(1);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
    EXPECT_TRUE(logged("frames no longer wait for the network"));
    // A frame that still waited would take 200 ms again; staying under 150 ms shows that the sync
    // is off and has not merely timed out once more.
    started = std::chrono::steady_clock::now();
    frames(1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
    // Giving up the wait does not cancel the request: its own timeout is much longer, so it has
    // had no answer yet.
    EXPECT_EQ(slow->calls, 0);
}

// Sends ten requests more than the history holds. The oldest ten, bad:0 to bad:9, fall out, so the
// front is bad:10 and the back is the last one sent. No frame runs, so entries are listed before
// their callbacks.
TEST_F(HttpTest, HistoryKeepsOnlyTheNewestRequests) {
    const size_t total = HttpHistory::kMaxEntries + 10;
    for (size_t i = 0; i < total; ++i) send("bad:" + std::to_string(i));
    const auto& entries = client()->getHistory().entries();
    ASSERT_EQ(entries.size(), HttpHistory::kMaxEntries);
    EXPECT_EQ(entries.front().url, "bad:10");
    EXPECT_EQ(entries.back().url, "bad:" + std::to_string(total - 1));
}

TEST_F(HttpTest, ShutdownAbortsASlowTransferAndDropsItsCallback) {
    ScriptedReply stall;
    stall.stall = true;
    server_.route("/slow", stall);
    server_.route("/ok", httpReply(200, "hello"));
    auto slow = send(server_.url("/slow"));  // default 30 s timeout: only shutdown can end it soon
    // Waits until the server has the request, so that shutdown meets a running transfer and not
    // one still waiting to start.
    ASSERT_TRUE(pumpUntil([&] { return server_.hits("/slow") > 0; }));
    client()->shutdown();
    // A callback that was only put off, not dropped, would run in one of these frames.
    frames(5);
    EXPECT_EQ(slow->calls, 0);
    EXPECT_NE(client()->describeHistory().find("0 fail: cancelled by shutdown"), std::string::npos);
    // The client starts again on the next request.
    EXPECT_TRUE(await(send(server_.url("/ok"))).succeed);
}

using HttpExitDeathTest = HttpTest;

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(HttpExitDeathTest, ProcessExitDoesNotWaitForASlowServer) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // EXPECT_EXIT. It then has its own server and client threads, which a plain fork would not
    // carry over. The exit code is 0 only if the request reached the server, so an exit without a
    // running transfer does not pass.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScriptedReply stall;
    stall.stall = true;
    server_.route("/slow", stall);
    EXPECT_EXIT(
        {
            send(server_.url("/slow"));  // default 30 s timeout
            pumpUntil([&] { return server_.hits("/slow") > 0; });
            std::exit(server_.hits("/slow") > 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

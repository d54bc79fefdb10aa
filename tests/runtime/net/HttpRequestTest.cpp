/*
 * Runs HTTP requests against local servers, one that answers properly and one that misbehaves in a
 * chosen way, and compares the outcomes as text. Replies are delivered when the context's clock
 * reaches a poll, so the tests decide when handlers run. Some tests let the network wait for the
 * server within a single poll, others keep polling in real time until a condition holds. The last
 * one covers the monitor that tells whether the network can be reached.
 */
#include "runtime/net/HttpRequest.hpp"
#include "runtime/core/Context.hpp"
#include "runtime/net/ConnectivityMonitor.hpp"
#include "runtime/net/Network.hpp"
#include "tests/runtime/net/TestServers.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/RawServer.hpp"

#include <gmock/gmock.h>

namespace tv {
namespace {

using namespace std::chrono_literals;
using test::RawServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Then = RawServer::Then;

struct HttpRequestTest : testing::Test {
    test::WebServer server;
    Platform platform;
    Context context{platform, {}};
    Object owner;
    std::vector<std::string> heard;

    // Listens only for the two final events, so a request that ends twice or not at all shows in
    // the number of entries.
    Ref<HttpRequest> watch(Ref<HttpRequest> request) {
        for (const std::string_view type : {event::complete, event::failure}) {
            request->on(type, &owner, [this](Event& e) { heard.push_back(e.type + " " + e.text); });
        }
        return request;
    }

    std::string outcomeOf(Ref<HttpRequest> request) {
        heard.clear();
        watch(std::move(request));
        // One poll is enough, since the network waits for the reply unless replyWaitMs is set to
        // 0.
        context.advance(Network::pollMs);
        return heard.size() == 1 ? heard[0] : "not one outcome";
    }

    // Polls as a real app does, without waiting for the server.
    template <class Condition>
    bool runUntil(Condition condition) {
        // Stays at 0 for the rest of the test.
        network().replyWaitMs = 0;
        // Gives up after 10,000 polls, at least ten seconds, so that a server that never finishes
        // fails the test and does not hang it.
        for (int i = 0; i < 10'000 && !condition(); ++i) {
            context.advance(Network::pollMs);
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }
};

TEST_F(HttpRequestTest, SendsExactlyWhatItIsGivenAndNotThroughAProxy) {
    // A request that went through this address would fail, as no proxy is there.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const std::string echo = server.url("/echo");
    const FormFields fields{{"text", "é & =+\r"}, {"empty", ""}};
    // A space becomes %20 and not a plus, the plus itself is escaped, and an empty field keeps its
    // name.
    const std::string encoded = "text=%C3%A9%20%26%20%3D%2B%0D&empty=";
    // The length is given because the text would otherwise end at the zero byte.
    const std::string binary("a\0b", 3);

    EXPECT_EQ(outcomeOf(HttpRequest::get(echo + "?" + encodeForm(fields))),
              "complete GET /echo?" + encoded + "  ");
    EXPECT_EQ(outcomeOf(HttpRequest::postForm(echo, fields)),
              "complete POST /echo application/x-www-form-urlencoded " + encoded);
    EXPECT_EQ(outcomeOf(HttpRequest::post(echo, "a/b", binary)),
              "complete POST /echo a/b " + binary);
    EXPECT_EQ(outcomeOf(HttpRequest::post(echo, "a/b", "")), "complete POST /echo a/b ");
    EXPECT_EQ(outcomeOf(HttpRequest::get(server.url("/go?to=/echo"))), "complete GET /echo  ");
    unsetenv("http_proxy");
}

TEST_F(HttpRequestTest, RepliesComeAtAFixedTimeInTheOrderOfAskingAndThenAllIsStill) {
    watch(HttpRequest::get(server.url("/slow")));
    // Fails without asking any server, yet its notice must wait for its turn between the other
    // two.
    watch(HttpRequest::get("nonsense"));
    watch(HttpRequest::get(server.url("/status/404")));
    context.advance(Network::pollMs - 1);
    EXPECT_TRUE(heard.empty());
    context.advance(1);
    EXPECT_THAT(heard, ElementsAre("complete ", "failure not a web address", "failure status 404"));
    // With no request left, the network must not keep a poll waiting.
    EXPECT_FALSE(context.nextDue());
}

TEST_F(HttpRequestTest, RefusesOtherProtocolsEndlessRedirectsAndStrangeCertificates) {
    const test::WebServer stranger(true);
    const std::string file = "file://" + test::sourcePath("CMakeLists.txt");
    const std::pair<std::string, std::string> cases[] = {
        {file, "not a web address"},
        {server.url("/go?to=" + file), "protocol"},
        {server.url("/go?to=ftp://127.0.0.1:1/"), "protocol"},
        {server.url("/go"), "redirects"},
        {server.url("/status/500"), "status 500"},
        {stranger.url("/echo"), "certificate"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        EXPECT_THAT(outcomeOf(HttpRequest::get(url)),
                    AllOf(StartsWith("failure"), HasSubstr(reason)));
    }
}

TEST_F(HttpRequestTest, ABadServerEndsInOneFailureWithinTheLimits) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // Times of ten minutes, so that the cases using this are ended by the broken reply or by the
    // size, not by a time limit.
    const HttpLimits patient{.maxBytes = 500'000, .totalMs = 600'000, .silenceMs = 600'000};
    const struct {
        const char* name;
        std::string reply;
        Then then;
        HttpLimits limits;
    } cases[] = {
        {"hangs", "", Then::Hang, {.silenceMs = 50}},
        {"hangs in the body", ok + "\r\nhalf", Then::Hang, {.silenceMs = 50}},
        {"drips", ok + "\r\n", Then::Drip, {.totalMs = 100}},
        {"drops", "", Then::Close, patient},
        {"drops in the body", ok + "Content-Length: 9\r\n\r\nhalf", Then::Close, patient},
        {"drops in a chunk", ok + "Transfer-Encoding: chunked\r\n\r\n9\r\nha", Then::Close,
         patient},
        {"sends garbage", "\x7f\xfe garbage\r\n\r\n", Then::Close, patient},
        {"announces too much", ok + "Content-Length: 500001\r\n\r\n", Then::Hang, patient},
        {"floods the body", ok + "\r\n", Then::Flood, patient},
        {"floods a header", ok + "X: ", Then::Flood, patient},
        {"floods an error page", "HTTP/1.1 503 Busy\r\n\r\n", Then::Flood, patient},
    };
    for (const auto& [name, reply, then, limits] : cases) {
        SCOPED_TRACE(name);
        heard.clear();
        const RawServer bad(reply, then);
        const Ref<HttpRequest> request = watch(HttpRequest::get(bad.url(), limits));
        // Waiting for the server as well shows that the connection was really closed, which
        // matters most for those that hang or flood.
        EXPECT_TRUE(runUntil([&] { return bad.isDone() && !request->isRunning(); }));
        // Cancelling a request that is over must not add a second outcome.
        request->cancel();
        EXPECT_THAT(heard, ElementsAre(StartsWith("failure")));
        // Whatever arrived before the failure, such as "half", is not handed out.
        EXPECT_EQ(request->body(), "");
        EXPECT_LE(request->bytesLoaded(), limits.maxBytes);
    }
}

TEST_F(HttpRequestTest, ADownloadReportsProgressAndHangsUpWhenCancelledOrUnloaded) {
    for (const bool unload : {false, true}) {
        const RawServer half("HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\nhalf", Then::Hang);
        Scope module("module");
        const Ref<HttpRequest> request =
            watch(HttpRequest::get(half.url(), HttpLimits::download(), module));
        double progress = 0;
        request->on(event::progress, &owner, [&](Event& event) {
            progress = event.number;
            if (!unload) {
                request->cancel();
            }
        });
        // 4 of the 16 announced bytes have come, which is 0.25.
        EXPECT_TRUE(runUntil([&] { return progress == 0.25; }));
        EXPECT_EQ(request->bytesTotal(), 16u);
        if (unload) {
            module.clear();
        }
        // Either way the server must see the connection close. Neither cancelling nor clearing the
        // scope counts as an outcome, so nothing is heard.
        EXPECT_TRUE(runUntil([&] { return half.isDone() && network().isIdle(); }));
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(HttpRequestTest, TheMonitorReportsItsLatestProbeAndOfflineAsksNobody) {
    ConnectivityMonitor monitor;
    std::string reports;
    monitor.on(event::complete, &owner, [&] { reports += monitor.isAvailable() ? "+" : "-"; });
    network().probeAddress = server.url("/echo");
    monitor.probe(server.url("/status/503"));
    // Takes the place of the probe just before it, so one "+" is reported and the 503 is not.
    monitor.probe();
    context.advance(100);
    monitor.probe(server.url("/status/503"));
    context.advance(100);
    network().offline = true;
    monitor.probe();
    // Even offline, the answer is not given inside the call but comes with the clock, as the next
    // step shows.
    EXPECT_EQ(reports, "+-");
    context.advance(100);
    EXPECT_EQ(reports, "+--");
    EXPECT_EQ(server.requestCount(), 1);
}

} // namespace
} // namespace tv

/*
 * Checks what the event tracker sends by reading the batches that reach a local server.
 * EventTracker is used through static calls, so configure() has to hand it the settings and both
 * clients before init() starts it. Hits wait in a queue until the context's clock has moved on by
 * about a second, and tests therefore advance that clock before they look.
 */
#include "hub/analytics/EventTracker.hpp"
#include "platform/services/HttpAnalytics.hpp"
#include "runtime/core/Context.hpp"
#include "tests/hub/RecordingServer.hpp"

#include <gmock/gmock.h>

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fails in two ways. Unsupported, it must not even be given a dispatch period; supported, it
// throws when asked for a tracker, and the hub has to carry on.
struct FailingWebAnalytics : WebAnalytics {
    explicit FailingWebAnalytics(bool supported) : supported(supported) {}
    bool isSupported() const override { return supported; }
    void setDispatchPeriod(double) override { EXPECT_TRUE(supported); }
    Ref<AnalyticsTracker> tracker(const std::string&) override {
        throw std::runtime_error("no tracker");
    }
    bool supported;
};

struct EventTrackerTest : testing::Test {
    // Members are made in this order, and the clients below need the server's origin.
    test::RecordingServer server;
    Platform platform;
    Context context{platform, {}};
    PackageConstants settings = PackageConstants::defaults();
    Ref<WebAnalytics> web = make<HttpWebAnalytics>(server.origin());
    Ref<UsageAnalytics> usage = make<HttpUsageAnalytics>(server.origin());

    void init(const std::string& platForm) {
        EventTracker::configure(settings, web, usage);
        EventTracker::init(platForm);
    }

    // A post carries a list of hits, and the lists are joined in the order they came. Taking the
    // posts also means that no hit is seen twice.
    std::vector<Value> hitsAfter(double ms) {
        context.advance(ms);
        std::vector<Value> hits;
        for (const std::string& body : server.takePosts("/analytics/hits")) {
            std::ranges::copy(Value::parseJson(body).value().items(), std::back_inserter(hits));
        }
        return hits;
    }

    std::vector<std::string> nextHits(const char* field) {
        std::vector<std::string> texts;
        for (const Value& hit : hitsAfter(1020)) {
            texts.push_back(hit[field].asString());
        }
        return texts;
    }

    // Web hits also carry the property id, which is added here to keep the expectations short.
    Value hit(std::initializer_list<std::pair<std::string, Value>> fields) const {
        const Value result = Value::record(fields);
        result.set("property", settings.webAnalyticsPropertyId);
        return result;
    }
};

TEST_F(EventTrackerTest, ATapSendsItsValueAndAnyOtherActionItsLabelAfterASecond) {
    init("other");
    EventTracker::triggerEvent("Play", "Tap", "unsent", 5);
    EventTracker::triggerEvent("Form", "Gender", "F", 5);
    EventTracker::triggerScreen("Grid");
    // Nothing is sent at 990 ms, and the next 30 ms bring the clock to 1020, past the one-second
    // mark.
    EXPECT_THAT(hitsAfter(990), IsEmpty());
    EXPECT_THAT(
        hitsAfter(30),
        ElementsAre(
            hit({{"type", "event"}, {"category", "Play"}, {"action", "Tap"}, {"value", 5}}),
            hit({{"type", "event"}, {"category", "Form"}, {"action", "Gender"}, {"label", "F"}}),
            hit({{"type", "screenview"}, {"screen", "Grid"}, {"dimension1", ""}})));
    EXPECT_THAT(hitsAfter(5000), IsEmpty());
}

TEST_F(EventTrackerTest, WithoutWebAnalyticsOnlySessionsAreRecorded) {
    for (const bool supported : {false, true}) {
        web = make<FailingWebAnalytics>(supported);
        init("android");
        EventTracker::triggerEvent("Play", "Tap");
        EventTracker::triggerScreen("Grid");
        EventTracker::logUsageEvent("straight from a chapter", {{"stars", "3"}});
        EventTracker::endSession();
        // Nobody calls startSession() here: with "android", init() has already done it. The usage
        // event is missing because this client records sessions but no events.
        EXPECT_THAT(nextHits("type"), ElementsAre("sessionStart", "sessionEnd"));
    }
}

TEST_F(EventTrackerTest, ChaptersUsageEventsAreShownAndRecordedOnlyWhileTheClientLogsEvents) {
    std::vector<std::string> shown;
    context.onTrace = [&shown](std::string_view kind, std::string_view text) {
        if (kind == "usage") {
            shown.emplace_back(text);
        }
    };
    init("other");
    EventTracker::startSession();
    EventTracker::logUsageEvent("Date 3  - Win", {{"stars", "2"}, {"b", ""}});
    EventTracker::logUsageEvent("View Date 3");
    const std::vector<Value> hits = hitsAfter(1020);
    // The start of the session comes first, then the two usage events.
    ASSERT_EQ(hits.size(), 3);
    EXPECT_EQ(hits[1], Value::parseJson(R"({"type": "sessionEvent", "name": "Date 3  - Win",
        "properties": {"stars": "2", "b": ""}, "application": ")" +
                                        settings.usageAnalyticsKey + "\"}"));
    EXPECT_EQ(hits[2]["name"], Value("View Date 3"));
    // An event without properties has none at all, rather than an empty record.
    EXPECT_TRUE(hits[2]["properties"].isNull());

    EventTracker::endSession();
    init("android");
    EventTracker::logUsageEvent("dropped", {{"stars", "3"}});
    EXPECT_THAT(nextHits("type"), ElementsAre("sessionEnd", "sessionStart"));
    // The trace shows "dropped" although it was never sent, so chapters' events can be followed in
    // either case.
    EXPECT_THAT(shown, ElementsAre("Date 3  - Win|stars|2|b|", "View Date 3", "dropped|stars|3"));
}

TEST_F(EventTrackerTest, AnOutageKeepsTheNewestHitsAndARefusalDropsThem) {
    init("other");
    server.answerWith(503);
    for (int i = 0; i < 300; ++i) {
        EventTracker::triggerEvent(std::to_string(i), "Tap");
        // The clock moves after hits 99, 199 and 299, so sending fails several times while the
        // queue fills up.
        hitsAfter(i % 100 == 99 ? 1020 : 0);
    }
    server.answerWith(400);
    const std::vector<std::string> kept = nextHits("category");
    ASSERT_EQ(kept.size(), HitQueue::capacity);
    // Of the hits 0 to 299 the oldest hundred have made room, which leaves 100 to 299, or 200
    // hits.
    EXPECT_EQ(kept.front() + " " + kept.back(), "100 299");
    // A 503 keeps the hits for another try, but a 400 is final, and they are not sent again.
    EXPECT_THAT(hitsAfter(5000), IsEmpty());
}

} // namespace
} // namespace tv::hub

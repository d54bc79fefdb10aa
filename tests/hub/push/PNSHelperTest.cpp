/*
 * Starts the hub again and again on a chosen platform and compares what the push helpers send to
 * the server, keep in the local store and open. What one start() stored is what the next one
 * finds, and the tables of cases rely on that, so their rows have to run in order. The platform,
 * the server's reply and the invocation are set before the start that is to use them.
 */
#include "hub/push/AndroidPNSHelper.hpp"
#include "hub/push/ApplePNSHelper.hpp"
#include "tests/hub/HubFixture.hpp"

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PushTest : test::HubFixture {
    static constexpr const char* androidPath = "/android_devices/add";
    static constexpr const char* applePath = "/apns/devices/register/";

    PushTest() { goOnline(); }
    void start() { launch().wait(100); }
};

TEST_F(PushTest, AndroidSendsThePreviousTokenFromTheSecondStartOn) {
    start();
    const std::string token = AndroidPNSHelper::getInstance().regId;
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(stored("gcmSO")["regId"].asString(), token);
    // The first start has stored its token, so the second sends it as the old one too, although it
    // is the same.
    start();
    const std::string head = "/android_devices/add?&registration_id=" + token;
    const std::string tail = "&app_id=52&app_version=2.2&apns_env=production";
    EXPECT_THAT(server->takeGets(androidPath),
                ElementsAre(head + tail, head + "&old_registration_id=" + token + tail));
    EXPECT_THAT(server->takeGets(applePath), IsEmpty());

    setSetting("platform", "linux");
    start();
    EXPECT_THAT(server->takeGets(androidPath), IsEmpty());
}

TEST_F(PushTest, AppleSendsItsQueryAndTakesOnlyNewMessages) {
    setSetting("platform", "ios");
    start();
    const std::string system = urlEncode(context().device().operatingSystem);
    // An empty name would let the expected query below match fields left blank.
    ASSERT_FALSE(system.empty());
    EXPECT_THAT(server->takeGets(applePath),
                ElementsAre("/apns/devices/register/?task=register&devicetoken=" +
                            ApplePNSHelper::getInstance().regId +
                            "&app_id=52&appversion=2.2&apns_env=production&devicename=" + system +
                            "&devicemodel=" + system + "&deviceversion=" + system +
                            "&pushbadge=disabled&pushalert=enabled&pushsound=enabled"));

    // Each row has a reply, then the message and badge stored after it. Message 1 is not taken; 7
    // is, with badge 2, over the 4 beside it. Then 7 again changes nothing, nor does an 8 whose
    // number is a list or whose badge is an object, nor a reply that is not JSON.
    const std::pair<const char*, const char*> steps[] = {
        {R"({"a": [{"message_id": 1, "push_badge": 9}], "b": [{"message_id": "1", "push_badge": 9}]})",
         "/"},
        {R"({"a": [{"message_id": "4", "push_badge": 8}], "b": [{"message_id": 7, "push_badge": 2}]})",
         "7/2"},
        {R"({"a": [{"message_id": 7, "push_badge": 3}]})", "7/2"},
        {R"({"a": [{"message_id": [8], "push_badge": 3}], "b": [{"message_id": 8, "push_badge": {}}], "c": 5})",
         "7/2"},
        {"<html>", "7/2"},
    };
    for (const auto& [reply, kept] : steps) {
        server->serve(applePath, reply);
        start();
        const Value store = stored("pnsSO");
        EXPECT_EQ(store["messageID"].asString() + "/" + store["badgeNumber"].asString(), kept)
            << reply;
    }
}

TEST_F(PushTest, AnInvocationKeepsItsBadgeAndOpensOnlyAWebAddress) {
    struct Case {
        const char* platform;
        std::vector<std::string> invocation;
        const char* badge;
        int opened;
    };
    const std::string link = R"({"badge": 3, "open_url": "https://example.org/"})";
    // The 3 of the first row outlasts a badge of 0, a list, bad JSON and no data at all. On
    // android a notification sets 5 but opens nothing; on ios it opens the link and leaves the 5.
    const Case cases[] = {
        {"android", {"openUrl", link}, "3", 1},
        {"android", {"openUrl", R"({"badge": 0, "open_url": ""})"}, "3", 0},
        {"android", {"openUrl", R"({"badge": [4], "open_url": "file:///etc/passwd"})"}, "3", 0},
        {"android", {"openUrl", "not JSON"}, "3", 0},
        {"android", {"openUrl"}, "3", 0},
        {"android",
         {"notification", R"({"badge": "5", "open_url": "https://example.org/"})"},
         "5",
         0},
        {"ios", {"notification", link}, "5", 1},
        {"ios", {"openUrl", link}, "5", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.invocation));
        setSetting("platform", each.platform);
        options.game.invocation = each.invocation;
        start();
        EXPECT_EQ(stored("gcmSO")["badgeNumber"].asString(), each.badge);
        EXPECT_EQ(std::ssize(driver->take("open")), each.opened);
    }
}

} // namespace
} // namespace tv::hub

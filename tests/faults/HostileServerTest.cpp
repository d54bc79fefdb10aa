/*
 * Points the game's hosts at a server that misbehaves in one of several ways, and checks that
 * downloads, feedback and play without adverts come through it. SetUp writes the settings before
 * the Driver starts, since the game reads them at launch, and then waits until the game knows it
 * is online. The tests step frames while real replies arrive or fail to, and cut the server off
 * where it would keep them waiting for good.
 */
#include "runtime/net/Network.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/RawServer.hpp"
#include "tools/drive/BuiltChapters.hpp"
#include "tools/monkey/Monkey.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace tv::test {
namespace {

using Then = RawServer::Then;
using testing::ElementsAre;
using testing::HasSubstr;

struct Hostility {
    const char* name;
    std::string reply;
    Then then;
    // Whether a request ends as if all were well.
    bool seemsSound = false;

    bool keepsUsWaiting() const { return then == Then::Hang || then == Then::Drip; }
};

void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

// Has to stay above the array, which is built from it: globals in one file are initialised in
// order.
const std::string ok = "HTTP/1.1 200 OK\r\n";
// Drops sends 6 of the 9000 bytes it announced, so the reply is visibly incomplete. SendsGarbage
// announces no length, so closing the connection ends the body properly and the request succeeds,
// whatever the body holds. NeverStops gives no length either, but its body does not end.
const Hostility hostilities[] = {
    {"Hangs", "", Then::Hang},
    {"Drips", ok + "Content-Length: 900000\r\n\r\n", Then::Drip},
    {"Drops", ok + "Content-Length: 9000\r\n\r\n{\"half", Then::Close},
    {"SpeaksNoHttp", "\x7f\xfe garbage\r\n\r\n", Then::Close},
    {"SendsGarbage", ok + "\r\n" + std::string(200'000, '['), Then::Close, true},
    {"NeverStops", ok + "\r\n", Then::Flood},
};

// Every host is the hostile one. The probe goes to the bundled back end, so the game is online.
class HostileServerTest : public testing::TestWithParam<Hostility> {
protected:
    static constexpr int downloadable = 15;

    void SetUp() override {
        std::string settings;
        for (const char* key : {"backEndHost", "downloadHost", "siteHost", "androidPushHost",
                                "applePushHost", "analyticsHost"}) {
            // The brackets make a string first; key + " = " would add two pointers.
            settings += key + (" = " + server->origin() + "\n");
        }
        const std::string file = folder.path() + "/settings.conf";
        putFile(file, settings);
        driver.emplace(DriverOptions{.dataFolder = folder.path(),
                                     .game = {.settingsFile = file, .online = true}});
        // As in a window: frames wait for no reply.
        network().replyWaitMs = 0;
        // The reply arrives in real time, so frames run until it is there; the tests need a game
        // that believes it is online.
        runUntil([&] { return driver->saw("analytics Internet On|Tap|"); });
        driver->turnToTile(downloadable);
    }

    // The test's own time limit ends a wait that is in vain.
    void runUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            driver->step();
            // Gives the server real time to act between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // While the server keeps us waiting, the frames go on and `sign` stays. Then the line is cut.
    void outlastTheServer(std::string_view sign) {
        if (GetParam().keepsUsWaiting()) {
            driver->wait(3000);
            EXPECT_TRUE(driver->sees(sign));
            // Destroying the server ends the wait with a failure. The other kinds end by
            // themselves.
            server.reset();
        }
        runUntil([&] { return !driver->sees(sign); });
    }

    TemporaryFolder folder;
    // Declared before the driver and so destroyed after it: the game does not outlive its server
    // or its folder.
    std::optional<RawServer> server{std::in_place, GetParam().reply, GetParam().then};
    std::optional<Driver> driver;
};

TEST_P(HostileServerTest, ADownloadCanBeCancelledOrFailsWithAnAlertAndLeavesNothing) {
    const std::string tile = "name_" + std::to_string(downloadable);
    // Only a server that stalls leaves time to cancel. The same tile is tapped again afterwards,
    // so a cancelled download must not block a new one.
    if (GetParam().keepsUsWaiting()) {
        driver->tap(tile);
        driver->wait(3000);
        driver->tap("cancel_btn");
        driver->tap("c_btn");
        EXPECT_FALSE(driver->sees("downloadPopup"));
    }
    driver->tap(tile);
    outlastTheServer("downloadPopup");
    // Exactly one alert: the failed download raises it, the cancelled one none.
    EXPECT_THAT(driver->take("alert"), ElementsAre(HasSubstr("download")));
    EXPECT_FALSE(driver->platform().isKeptAwake);
    // No module, whole or partial, may stay behind in the folder.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        EXPECT_NE(file.path().extension(), ".so") << file;
    }
}

TEST_P(HostileServerTest, FeedbackThatIsLostStaysInTheForm) {
    // The last tap is on the text field, which then takes the typing.
    for (const char* name : {"suggetions_btn", "gender", "item_0", "feedBack_txt"}) {
        driver->tap(name);
        driver->wait(1000);
    }
    driver->type("Hello");
    driver->tap("submitBtn");
    outlastTheServer("sending");
    // A complete reply with status 200 counts as delivery, even with a senseless body.
    if (GetParam().seemsSound) {
        EXPECT_TRUE(driver->sees("cool_btn"));
    } else {
        EXPECT_THAT(driver->take("alert"), ElementsAre(HasSubstr("Cannot Access Internet")));
        EXPECT_EQ(driver->textOf("feedBack_txt"), "Hello");
    }
}

TEST_P(HostileServerTest, TheGamePlaysOnWithoutAdverts) {
    const auto afterTheMonkey = [&](std::optional<int> position) {
        // Both runs start with the same dice but go on in one game, first in a chapter and then
        // with no position given.
        monkey::Mind mind{.dice = monkey::Dice(1)};
        monkey::Monkey(*driver, mind, monkey::Drawing::Never).play(position, 40'000);
        EXPECT_FALSE(driver->sees("banner") || driver->sees("interstitial") ||
                     driver->sees("gs_StickerLoader.image"));
    };
    afterTheMonkey(builtChapters().at(0).position);
    afterTheMonkey(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(That, HostileServerTest, testing::ValuesIn(hostilities),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tv::test

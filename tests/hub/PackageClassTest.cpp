/*
 * Runs the real hub through the fixture and reads its behaviour from the events the Driver
 * records: analytics hits, alerts, opened links and stage events. Events pile up until they are
 * taken or forgotten, so the order of those calls decides what a check sees.
 */
#include "contract/Events.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "tests/hub/HubFixture.hpp"
#include "tests/support/Files.hpp"

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PackageClassTest = test::HubFixture;

TEST_F(PackageClassTest, LogsOneHitForAnEventAndOneForEachProperty) {
    Driver& d = launchToGrid();
    hub().logEvent("Plain");
    // An empty list differs from no list: it has no property to log, so no hit appears.
    hub().logEvent("Nothing", {});
    hub().logEvent("Rich", {{"Level", "2"}, {"Stars", "3"}});
    EXPECT_THAT(d.take("analytics"), ElementsAre("Plain|Tap|", "Rich|Level|2", "Rich|Stars|3"));
}

TEST_F(PackageClassTest, AMessageDoesNotHoldTheKeys) {
    Driver& d = launchToGrid();
    hub().showMessage("Hello");
    EXPECT_EQ(d.textOf("alertButton1"), "Ok");
    // The key must reach the grid and ask for feedback while the message is still up.
    d.key(Key::Down);
    EXPECT_TRUE(d.saw("alert |Hello") && d.saw("stage FEEDBACK"));
}

TEST_F(PackageClassTest, RequestsWaitForAConnectionOfWhichOnlyTheFirstReportIsLogged) {
    goOnline();
    // The game is set to be online, but the failing probe makes it count as offline.
    server->answerWith(503);
    Driver& d = launch();
    d.wait(100);
    for (const std::string_view request : {stageEvent::showMoreGames, stageEvent::rateUs}) {
        mainStage().dispatchEvent(request);
        d.answer(1);
    }
    // Two requests raise two alerts, yet the lost connection is logged once.
    EXPECT_EQ(d.count("analytics Internet Off|Tap|"), 1);
    EXPECT_EQ(d.count(noInternetAlert), 2);
    EXPECT_THAT(d.take("open"), testing::IsEmpty());
    // With no link opened, the player must not be noted as having rated.
    EXPECT_FALSE(LocalStore::open("LevelData").get("didRate").asBool());

    server->answerWith(200);
    // Makes the game look at the connection again, now that the server answers with 200.
    d.engine().networkChanged();
    d.wait(100);
    EXPECT_FALSE(d.saw("analytics Internet On|Tap|"));
    d.forgetEvents();
    for (const std::string_view request :
         {stageEvent::showMoreGames, stageEvent::rateApp, stageEvent::rateUs}) {
        mainStage().dispatchEvent(request);
    }
    // RATEAPP passes over the stage with no hit and no link after it, unlike RATEUS.
    EXPECT_THAT(d.events(), ElementsAre("stage SHOWMOREGAMES", "analytics More Games|Tap|",
                                        "open " + hub().settings().MORE_GAMES_LINK(),
                                        "stage RATEAPP", "stage RATEUS", "analytics Rate Us|Tap|",
                                        "open " + server->origin() + "/rate"));
    // Read from the file, which shows that the note reached the disk and not just the open store.
    EXPECT_THAT(test::contentsOf(LocalStore::pathOf(options.dataFolder, "hub", "LevelData")),
                testing::ContainsRegex("\"didRate\": ?true"));
}

TEST_F(PackageClassTest, ABadOrMissingSettingsFileStopsTheLaunch) {
    // The first launch finds no such file, the second a file with a bad value; the message must
    // name the file or the key.
    options.game.settingsFile = folder.path() + "/mine.conf";
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr("mine.conf")));
    test::putFile(options.game.settingsFile, "siteHost = nowhere");
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr("siteHost")));
}

} // namespace
} // namespace tv::hub

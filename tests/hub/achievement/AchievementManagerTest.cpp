/*
 * Plays the hub through a driver and checks how achievements are unlocked, stored, sent, announced
 * and listed. The tests compare the stored list, the notice and cards on the stage, and the
 * driver's event trace, which should all tell the same story. Time moves when the driver waits, so
 * the waits decide which notice is up. Tests that start from a damaged list write it to disk
 * before launch(), which is where it gets repaired.
 */
#include "hub/achievement/AchievementManager.hpp"
#include "contract/Events.hpp"
#include "runtime/audio/Sound.hpp"
#include "tests/hub/HubFixture.hpp"
#include "tests/support/Files.hpp"

#include <set>

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AchievementTest : test::HubFixture {
    // An achievement's number is its position in the stored list, so ACH_3 is entry 3 and the
    // result comes in rising order.
    std::vector<int> storedUnlocks() const {
        std::vector<int> numbers;
        const Value entries = stored("achievements")["_achievementData"];
        for (int number = 0; number < entries.size(); ++number) {
            if (entries[number]["unlock"].asBool()) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    // The titles on the cards that can be seen, and that have this label.
    std::vector<std::string> cards(std::string_view label) {
        std::vector<std::string> titles;
        // The titles keep the order of visibleObjects(), and the scrolling tests use the first of
        // them to tell how far the list has moved.
        for (DisplayObject* object : driver->visibleObjects()) {
            if (object->name == "card" && object->asClip()->currentLabel() == label) {
                titles.push_back(firstTextIn(*object)->text());
            }
        }
        return titles;
    }
};

TEST_F(AchievementTest, AnOfflineUnlockIsSentAtTheNextSignIn) {
    Driver& offline = launchToGrid();
    // Two of these names count. The second ACH_3 is a repeat, ACH_51 lies past the last number,
    // 50, ACH_03 is not how 3 is written, and the other two have no number.
    for (const char* name : {"ACH_3", "ACH_3", "ACH_51", "ACH_03", "ACH_", "", "ACH_12"}) {
        hub().unlockAchievement(name);
    }
    offline.wait(500);
    EXPECT_THAT(offline.events(), ElementsAre("achievement ACH_3", "achievement ACH_12"));
    EXPECT_THAT(storedUnlocks(), ElementsAre(3, 12));
    EXPECT_FALSE(offline.sees("unlockNotice"));
    offline.tap("gameCenter_btn");
    EXPECT_TRUE(offline.saw(noInternetAlert));

    goOnline();
    Driver& d = launch();
    d.wait(1000);
    EXPECT_EQ(d.count("analytics Google Sign In|Tap|"), 1);
    EXPECT_EQ(d.textOf("unlockNotice.title_txt"), "Sly Vixen");
    // Notices take turns: the second title shows up only after the first has had its time, not on
    // top of it.
    d.wait(3500);
    EXPECT_EQ(d.textOf("unlockNotice.title_txt"), "Stunning Star");
    d.key(Key::Down);
    EXPECT_TRUE(d.saw("analytics Achievements|Tap|"));
    EXPECT_THAT(cards("earned"), ElementsAre("Sly Vixen", "Stunning Star"));
    EXPECT_EQ(d.textOf("count_txt"), "2 / 51");

    launch().wait(1000); // They are sent again, and are no news.
    EXPECT_FALSE(driver->sees("unlockNotice"));
}

TEST_F(AchievementTest, AFullListOfJunkIsRepairedEntryByEntryAndUnlocksAgain) {
    const std::vector<AchievementRecord>& records = achievementRecords();
    const Value junk = Value::list();
    // The list has its full length, so it is mended position by position. The junk goes round in
    // fours: a number, a string, a record with a wrong id that claims to be unlocked, and a record
    // with the right id but no unlock flag.
    for (std::size_t number = 0; number < records.size(); ++number) {
        const Value entries[] = {7, "junk", Value::record({{"android", 3}, {"unlock", true}}),
                                 Value::record({{"android", records[number].android}})};
        junk.push(entries[number % 4]);
    }
    // Position 9 held a string, as 9 % 4 is 1. It becomes the one sound entry, and the one unlock
    // that survives.
    junk.set(9, Value::record({{"android", records[9].android}, {"unlock", true}}));
    test::putFile(LocalStore::pathOf(options.dataFolder, "hub", "achievements"),
                  Value::record({{"_achievementData", junk}}).toJson());
    Driver& d = launch();
    EXPECT_THAT(storedUnlocks(), ElementsAre(9));
    hub().unlockAchievement("ACH_2");
    hub().unlockAchievement("ACH_40");
    EXPECT_THAT(d.take("achievement"), ElementsAre("ACH_2", "ACH_40"));
    EXPECT_THAT(storedUnlocks(), ElementsAre(2, 9, 40));
    // Position 40 held the number 7, as 40 % 4 is 0, so the repair has to bring back the id and
    // not just the flag.
    EXPECT_EQ(stored("achievements")["_achievementData"][40]["android"].asString(),
              records[40].android);
}

TEST_F(AchievementTest, ARequestForTheScreenWaitsForASignInThatSucceeds) {
    goOnline();
    Driver& d = launchToGrid();
    AchievementManager::getInstance().signOut();
    // The sign-in that the tap asks for fails, but the wish to see the screen is kept. The later
    // signIn() opens it without another tap.
    server->answerWith(503);
    d.tap("gameCenter_btn");
    d.wait(1000);
    EXPECT_FALSE(d.sees("achievements"));

    server->answerWith(200);
    AchievementManager::getInstance().signIn();
    d.until("achievements", 100);
    EXPECT_THAT(d.take("analytics"), ElementsAre("Achievements|Tap|", "Google Sign In|Tap|"));
}

TEST_F(AchievementTest, AShortListIsRebuiltAndKeepsWhatWasEarned) {
    const auto entry = [](const std::string& id, Value unlock) {
        return Value::record({{"android", id}, {"unlock", unlock}});
    };
    const std::vector<AchievementRecord>& records = achievementRecords();
    // In a list of the wrong length the ids count, not the positions: records[40] comes first here
    // and still ends up at 40. An unknown id, a bare number, a false flag and the string "yes"
    // earn nothing, which leaves 0 and 40.
    const Value old =
        Value::list({entry(records[40].android, true), entry("retired", true), 7,
                     entry(records[2].android, false), entry(records[5].android, "yes"),
                     entry(records[0].android, true)});
    test::putFile(LocalStore::pathOf(options.dataFolder, "hub", "achievements"),
                  Value::record({{"_achievementData", old}}).toJson());
    launch();
    EXPECT_THAT(storedUnlocks(), ElementsAre(0, 40));
    const Value entries = stored("achievements")["_achievementData"];
    std::set<std::string> ids;
    for (const Value& each : entries.items()) {
        ids.insert(each["android"].asString());
    }
    // The set swallows repeats, so 51 ids mean that the rebuilt list has neither gaps nor doubles.
    EXPECT_EQ(ids.size(), 51U);
    EXPECT_EQ(entries[10].toJson(),
              R"({"amazon":"tvl_queen_hearts","android":"TuvalynAward000010",)"
              R"("ios":"tvl_queen_hearts","name":"Queen of Hearts","unlock":false})");
}

TEST_F(AchievementTest, NoticeAndScreenWorkOverAStoppedChapterThatHearsNoneOfTheirInput) {
    goOnline();
    Driver& d = launchToGrid();
    d.openChapter(dozelip);
    // With the chapter's frame rate at 0, the notice still has to appear and go away by itself.
    mainStage().setFrameRate(0);
    d.forgetEvents();
    hub().unlockAchievement("ACH_50");
    d.wait(1000);
    EXPECT_EQ(d.textOf("unlockNotice.title_txt"), "Tender Love");
    d.wait(3000);
    EXPECT_FALSE(d.sees("unlockNotice"));

    mainStage().dispatchEvent(stageEvent::achievements);
    // The second request must not stack another screen, since a single Back key has to close it
    // below.
    mainStage().dispatchEvent(stageEvent::achievements);
    d.wait(500);
    EXPECT_EQ(cards("open").front(), "Love Trickster");
    d.press(Point{500, 600});
    d.move(Point{500, 300});
    d.release();
    // The button is up by now, so this move must not drag the list back.
    d.move(Point{500, 600});
    EXPECT_EQ(cards("open").front(), "Super Love Spy");
    d.key(Key::Up);
    EXPECT_EQ(cards("open").front(), "Miss Popular");
    d.engine().wheel(100);
    EXPECT_THAT(cards("earned"), ElementsAre("Tender Love"));
    d.press("scrollBar");
    d.move(Point{500, 0});
    d.release();
    EXPECT_EQ(cards("open").front(), "Love Trickster");

    d.key(Key::Back);
    EXPECT_FALSE(d.sees("achievements"));
    // The probe hears of the pause and the resumption but of no key or press, so the screen kept
    // all input to itself.
    EXPECT_THAT(d.take("probe"), ElementsAre("paused", "resumed"));
}

TEST_F(AchievementTest, TheGameStaysInTheBackgroundUntilItIsUncoveredAndHasTheFocus) {
    goOnline();
    Driver& d = launchToGrid();
    d.openChapter(dozelip);
    d.press(Point{500, 600});
    d.forgetEvents();
    d.key(Key::Down);
    // Opening the screen ends the press that began in the chapter, which would otherwise stay held
    // down under it.
    EXPECT_FALSE(d.engine().pointer().isPressed());
    d.background();
    d.foreground();
    // Coming to the foreground is not enough while the screen still covers the chapter.
    EXPECT_EQ(globalVolume(), 0);
    d.background();
    // Back closes the screen while the app is in the background, so the chapter resumes at the
    // next foreground() and not here.
    d.key(Key::Back);
    EXPECT_THAT(d.take("probe"), ElementsAre("key", "paused"));
    d.foreground();
    EXPECT_EQ(globalVolume(), 1);
    EXPECT_THAT(d.take("probe"), ElementsAre("resumed"));
}

TEST_F(AchievementTest, EveryAchievementHasAMedalAndATitleThatFitsInEveryLanguage) {
    goOnline();
    for (const char* language : {"en", "fr", "it", "es", "de", "pt", "in-ID"}) {
        options.language = language;
        Driver& d = launchToGrid();
        for (const AchievementRecord& record : achievementRecords()) {
            const std::string title = hub().texts.packageText()[record.titleKey];
            EXPECT_FALSE(title.empty()) << language << " " << record.name;
            for (const char* id : {"achievementCard", "unlockNotice"}) {
                // The clips are built directly, so all titles can be measured without unlocking
                // anything.
                const Ref<MovieClip> clip = makeClip(id, {{"emblem", record.emblem}});
                clip->text("title_txt").setText(title);
                EXPECT_TRUE(clip->text("title_txt").fits()) << language << " " << title;
            }
        }
        EXPECT_EQ(d.engine().faultCount(), 0);
    }
}

TEST_F(AchievementTest, TheNoticeAndTheScreenSpeakThePlayersLanguage) {
    goOnline();
    options.language = "de";
    Driver& d = launchToGrid();
    hub().unlockAchievement("ACH_3");
    d.wait(1000);
    EXPECT_EQ(d.textOf("unlockNotice.title_txt"), "Schlaue Füchsin");
    d.key(Key::Down);
    EXPECT_THAT(cards("earned"), ElementsAre("Schlaue Füchsin"));
    EXPECT_EQ(cards("open").front(), "Liebesschelmin");
}

} // namespace
} // namespace tv::hub

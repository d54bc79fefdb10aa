/*
 * Follows promotions from the remote reply to what the player sees and can tap. The first tests
 * feed a RemoteConfiguration directly and check which values and slots it accepts. The others
 * launch the hub against a server, either the plain one with replies set by the test or the
 * bundled back end, and look at pictures, opened addresses and analytics. Replies have to be
 * served before the launch that reads them.
 */
#include "contract/Events.hpp"
#include "hub/ads/ORVAdHelper.hpp"
#include "platform/services/ads/HouseBanner.hpp"
#include "tests/hub/HubFixture.hpp"
#include "tests/support/Files.hpp"

#include <set>

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PromotionTest = test::HubFixture;

// The picture and the link share one name, so that namesOf() can tell from the link which entry a
// slot took.
Value entry(Value campaign, const std::string& name) {
    return Value::record({{"campaign", campaign}, {"image_url", name}, {"click_url", name}});
}

std::string reply(std::initializer_list<std::pair<std::string, Value>> result) {
    return Value::record({{"result", Value::record(result)}}).toJson();
}

// Each slot ends in a comma, so an empty one is still visible: "a,b,," means three slots, the last
// of them empty.
std::string namesOf(const std::deque<PromotionEntry>& list) {
    std::string names;
    for (const PromotionEntry& slot : list) {
        names += slot.click_url + ",";
    }
    return names;
}

TEST_F(PromotionTest, OnlyANonZeroNumberChangesTheInterval) {
    RemoteConfiguration configuration;
    // The steps share one configuration, so a refused value shows as the 45 of the first step. 0.9
    // is refused because it comes to 0 whole seconds, and "12 s" because of what follows the
    // number, while "30.9" is a number in a string and gives 30.
    const std::pair<Value, int> steps[] = {
        {45, 45},   {0, 45},     {0.9, 45},  {nullptr, 45},          {"soon", 45}, {"12 s", 45},
        {true, 45}, {"nan", 45}, {1e30, 45}, {Value::list({5}), 45}, {"30.9", 30}};
    for (const auto& [timer, seconds] : steps) {
        configuration.read(reply({{"interstitial_timer", timer}}));
        EXPECT_EQ(configuration._interstitialFrequency, seconds) << timer.toJson();
    }
    // The last text is valid JSON with a good number, but outside "result", where it is not looked
    // for.
    for (const char* text : {"", "<html>", "[]", R"({"interstitial_timer": 5})"}) {
        configuration.read(text);
    }
    EXPECT_EQ(configuration._interstitialFrequency, 30);
}

TEST_F(PromotionTest, SlotsChangeOnlyWithTheirCampaignAndTheListsOnlyGrow) {
    launch();
    RemoteConfiguration configuration;
    // One configuration takes all replies in turn, so each expected text also holds what earlier
    // reads left behind.
    const auto read = [&](Value stickers, Value games = {}) {
        configuration.read(reply({{"ingame_multi_promo", stickers}, {"more_games", games}}));
        return namesOf(configuration.yoyoList) + "/" + namesOf(configuration.alsoPlayList);
    };
    const auto record = Value::record;
    // The third entry has no campaign: its slot is made but stays empty.
    EXPECT_EQ(read(record({{"1", entry("x", "a")}, {"2", entry(2, "b")}, {"3", entry({}, "c")}})),
              "a,b,,/");
    // Slot 1 keeps "a" since its campaign is still "x", slot 2 changes because 2 became 3, and
    // slot 3 stays although this reply does not mention it.
    EXPECT_EQ(read(record({{"1", entry("x", "same campaign")}, {"2", entry(3, "d")}})), "a,d,,/");

    const Value wrongUrl = entry("y", "e");
    wrongUrl.set("image_url", 5);
    // A new campaign is not enough: the address must be a string, and a list is no campaign. Both
    // slots keep what they had.
    EXPECT_EQ(read(record({{"1", wrongUrl}, {"2", entry(Value::list(), "f")}})), "a,d,,/");
    EXPECT_EQ(read(Value::list({entry("z", "g")}), "none"), "a,d,,/");

    Value games = record({});
    for (const char* key : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                            "ten", "eleven", "twelve"}) {
        games.set(key, entry(key, std::to_string(games.size())));
    }
    // Key "2" is missing. Slot 1 takes its new entry, but slot 3 stays empty and the games of this
    // reply are not taken; the next read, without stickers, takes them.
    EXPECT_EQ(read(record({{"1", entry("y", "h")}, {"3", entry("y", "i")}}), games), "h,d,,/");
    // Twelve games were sent and ten are kept.
    EXPECT_EQ(read({}, games), "h,d,,/0,1,2,3,4,5,6,7,8,9,");
}

TEST_F(PromotionTest, OnlyBoundedImagesAndWebAddressesGetThrough) {
    goOnline();
    const std::string local = folder.path() + "/local.png";
    const std::string small = Image(30, 60).toPng();
    // The file exists and is a good picture, so it can only be the kind of address that keeps it
    // out.
    test::putFile(local, small);
    server->serve("/tall", small);
    // Just too large: the next test uses 1000 by 1000 pixels, and those are accepted.
    server->serve("/vast", Image(1100, 1000).toPng());
    // The spaces leave the picture at the front intact, so it is the length of the reply that is
    // refused.
    server->serve("/long", small + std::string(RemoteImage::maxBytes, ' '));
    server->serve("/text", "<html>");
    const Value stickers = Value::record();
    for (const std::string& url :
         {server->origin() + "/tall", server->origin() + "/vast", server->origin() + "/long",
          server->origin() + "/text", "file://" + local}) {
        const Value sticker = entry("any", url);
        sticker.set("click_url", "file:///etc/passwd");
        stickers.set(std::to_string(stickers.size() + 1), sticker);
    }
    server->serve("/games/init", reply({{"ingame_multi_promo", stickers}}));

    Driver& d = launchToGrid();
    for (int i = 0; i < stickers.size(); ++i) {
        // The 30 by 60 picture is enlarged 2.5 times to a height of 150. Its width becomes 75, and
        // (150 - 75) / 2 centres it at 37.5. The refused ones leave empty bounds.
        EXPECT_EQ(ORVAdHelper::getInstance().getYoyo(i)->loader->localBounds(),
                  (i == 0 ? Rect{37.5, 0, 75, 150} : Rect{}))
            << i;
    }
    d.openChapter(dozelip);
    mainStage().dispatchEvent(stageEvent::showYoYo);
    d.tap("gs_StickerLoader");
    // The sticker is there to be tapped, but its link is not a web address, so nothing opens.
    EXPECT_THAT(d.take("open"), IsEmpty());
}

TEST_F(PromotionTest, ManyLargePicturesKeepOnlyWhatShows) {
    goOnline();
    server->serve("/large", Image(1000, 1000).toPng());
    const Value stickers = Value::record();
    for (int i = 1; i <= 59; ++i) {
        stickers.set(std::to_string(i), entry(i, server->origin() + "/large"));
    }
    const Value games = Value::record();
    for (const char* key :
         {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"}) {
        games.set(key, entry(key, server->origin() + "/large"));
    }
    server->serve("/games/init", reply({{"ingame_multi_promo", stickers}, {"more_games", games}}));
    launchToGrid();

    const ORVAdHelper& ads = ORVAdHelper::getInstance();
    // Slots count from 0, so these two indexes are each one past the last slot.
    EXPECT_EQ(ads.getYoyo(RemoteConfiguration::maxStickers), nullptr);
    EXPECT_EQ(ads.getAlsoPlay(10), nullptr);
    std::vector<const PromotionEntry*> slots;
    for (int i = 0; i < RemoteConfiguration::maxStickers; ++i) {
        slots.push_back(ads.getYoyo(i));
    }
    for (int i = 0; i < 10; ++i) {
        slots.push_back(ads.getAlsoPlay(i));
    }
    std::size_t pixels = 0;
    {
        for (const PromotionEntry* slot : slots) {
            const Rect bounds = slot->loader->localBounds();
            EXPECT_EQ(bounds.width, bounds.height);
            EXPECT_GE(bounds.width, 150);
            // A picture is kept at the size it is shown, times keptPixelsPerUnit in both
            // directions, and not at its original million pixels.
            pixels += static_cast<std::size_t>(bounds.width * bounds.height *
                                               RemoteImage::keptPixelsPerUnit *
                                               RemoteImage::keptPixelsPerUnit);
        }
    }
    // Four bytes per pixel. The sums must match exactly, so a full-size original left in memory
    // would show up here.
    EXPECT_EQ(RemoteImage::keptBytes(), 4 * pixels);
    EXPECT_LE(RemoteImage::keptBytes(), RemoteImage::maxKeptBytes);
}

// None of them promotes the chapter that is open.
TEST_F(PromotionTest, TheBundledStickersTakeTurnsAcrossVisits) {
    goOnlineWithBundledBackEnd();
    Driver& d = launchToGrid();
    // The turn is not reset by leaving the chapter: the fourth visit starts the round of three
    // again.
    for (const std::string stem : {"arrowbee", "dorkbolt", "quickwoo", "arrowbee", "dorkbolt"}) {
        d.openChapter(dozelip);
        EXPECT_FALSE(d.sees("gs_StickerLoader"));
        mainStage().dispatchEvent(stageEvent::showYoYo);
        EXPECT_EQ(d.object("gs_StickerLoader").stageBounds(), (Rect{5, 250, 120, 120}));
        d.forgetEvents();
        d.tap("gs_StickerLoader");
        EXPECT_TRUE(d.saw("analytics Promo Clicked|Property|"
                          "http://tuvalyn.localhost/pictures/sticker-" +
                          stem + ".png"));
        EXPECT_THAT(d.take("open"), ElementsAre("http://tuvalyn.localhost/games/" + stem));
        mainStage().dispatchEvent(stageEvent::hideYoYo);
        EXPECT_FALSE(d.sees("gs_StickerLoader"));
        d.leaveChapter();
    }
}

TEST_F(PromotionTest, TheHouseBannerNeverPromotesTheChapterThatIsOpen) {
    goOnlineWithBundledBackEnd();
    Driver& d = launchToGrid();
    d.openChapter(dozelip);
    mainStage().dispatchEvent(stageEvent::showTopMiniBanner);
    std::set<std::string> promoted;
    for (int refresh = 0; refresh < 6; ++refresh) {
        d.wait(1000);
        d.forgetEvents();
        d.tap("banner");
        const std::vector<std::string> opened = d.take("open");
        promoted.insert(opened.begin(), opened.end());
        d.wait(HouseBanner::refreshMs);
    }
    // The set sorts and merges the addresses, so this checks which chapters were promoted and not
    // in what order.
    EXPECT_THAT(promoted, ElementsAre("http://tuvalyn.localhost/games/arrowbee",
                                      "http://tuvalyn.localhost/games/dorkbolt",
                                      "http://tuvalyn.localhost/games/quickwoo"));

    // Once it is closed, it is advertised again.
    d.leaveChapter();
    // Leaving the chapter brings up an interstitial, which has to be closed before a tile can be
    // tapped.
    d.until("interstitial", 2000);
    d.tap("interstitial.close_btn");
    d.tap(d.turnToTile(0)); // Snoopetta, which has no module.
    d.until("failure_txt", 2000);
    mainStage().dispatchEvent(stageEvent::showTopMiniBanner);
    // So far the set holds whole addresses. From here on bare names are added, so "dozelip" can
    // only come from this loop.
    for (int refresh = 0; refresh < 4 && !promoted.contains("dozelip"); ++refresh) {
        d.wait(HouseBanner::refreshMs);
        d.forgetEvents();
        d.tap("banner");
        for (const std::string& url : d.take("open")) {
            promoted.insert(url.substr(url.rfind('/') + 1));
        }
    }
    EXPECT_TRUE(promoted.contains("dozelip"));
}

TEST_F(PromotionTest, AlsoPlayTilesShowTheEntriesWhileThereAreAnyAndTheAppIsOnline) {
    const auto tapSecondTile = [this] {
        launchToGrid();
        // The tiles for other games are three pages to the right of the first.
        for (int page = 0; page < 3; ++page) {
            driver->tap("right_btn");
        }
        driver->tap("name_1");
        return driver->events();
    };
    EXPECT_THAT(tapSecondTile(), ElementsAre(noInternetAlert));
    EXPECT_FALSE(driver->sees("name_1.picture.image"));

    goOnlineWithBundledBackEnd();
    EXPECT_THAT(tapSecondTile(),
                ElementsAre("open http://tuvalyn.localhost/games/dorkbolt",
                            "analytics Also Play 2|Property|"
                            "http://tuvalyn.localhost/pictures/poster-dorkbolt.png"));
    for (const std::string tile : {"name_0", "name_1", "name_2"}) {
        EXPECT_TRUE(driver->sees(tile + ".picture.image"));
    }

    goOnline(); // To a server that has no entries.
    // Online but without entries, the tile does nothing at all: it opens no address and raises no
    // alert.
    EXPECT_THAT(tapSecondTile(), IsEmpty());
}

} // namespace
} // namespace tv::hub

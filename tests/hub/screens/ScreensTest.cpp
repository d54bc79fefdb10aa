/*
 * Walks through the hub's screens by taps and keys: splash, title, grid, popups and chapter, with
 * locks, languages and damaged files on the way. A test changes a file, an option or the store
 * first and launches afterwards, and what must last is checked by launching once more. events()
 * keeps what it has shown, so a later list holds the earlier entries too.
 */
#include "runtime/render/Renderer.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "tests/hub/HubFixture.hpp"
#include "tests/support/Files.hpp"

#include <filesystem>
#include <set>

namespace tv::hub {
namespace {

using testing::ElementsAre;

struct ScreensTest : test::HubFixture {
    // Turns the first 0 into a 1 in a copy in the test's folder; the source file is only read. The
    // chapter that this locks is tile 2 of the grid, so the catalogue's order is not the grid's.
    // Has to come before the launch. If the text were not found, replace() would throw.
    void lockTheFirstChapterOfTheCatalogue() {
        const std::string open = "<ratetounlock>0";
        std::string catalogue = test::contentsOf(test::sourcePath("data/catalogue.xml"));
        catalogue.replace(catalogue.find(open), open.size(), "<ratetounlock>1");
        test::putFile(folder.path() + "/data/catalogue.xml", catalogue);
    }
};

TEST_F(ScreensTest, LeadsFromTheSplashThroughTheGridToTheExit) {
    Driver& d = launch();
    // The splash lasts 5000: at 4999 Back does nothing, and one more brings the title.
    d.wait(4999);
    d.key(Key::Back);
    EXPECT_EQ(hub().screen(), Screen::Splash);
    d.wait(1);
    d.tap("tap_click");
    EXPECT_EQ(d.count("analytics Start Game|Tap|"), 1);
    EXPECT_THAT(tiles(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_FALSE(d.sees("left_btn") || d.sees("also_label") || d.sees("lock_mc"));
    EXPECT_TRUE(d.sees("name_3.newtag") && !d.sees("name_2.newtag"));

    for (int i = 0; i < 3; ++i) {
        d.tap("right_btn");
    }
    // The fourth page begins at 3 * 6 = 18 and has three chapters left, so it is filled up from
    // the first ones.
    EXPECT_THAT(tiles(), ElementsAre(18, 19, 20, 0, 1, 2));
    EXPECT_EQ(d.object("name_1").position(), (Point{400, 405}));
    EXPECT_EQ(d.clip("page_nav").currentFrame(), 4);
    EXPECT_TRUE(d.sees("also_label") && d.sees("chooseRomance_label") && !d.sees("right_btn"));
    d.tap("left_btn");

    // The first Back leaves the grid for the title, and the second asks about leaving the game.
    d.key(Key::Back);
    d.key(Key::Back);
    d.tap(Point{20, 20}); // Not through the popup.
    EXPECT_TRUE(d.sees("yes_exit") && d.sees("tap_click"));
    d.key(Key::Back);
    EXPECT_FALSE(d.sees("yes_exit"));
    // The grid comes back at the page that was left, the third, which begins at 12.
    d.tap("tap_click");
    EXPECT_THAT(tiles(), ElementsAre(12, 13, 14, 15, 16, 17));

    d.key(Key::Back);
    d.key(Key::Back);
    d.tap("no_exit");
    EXPECT_FALSE(d.sees("yes_exit") || d.engine().isQuitting());
    d.key(Key::Back);
    d.tap("yes_exit");
    EXPECT_TRUE(d.engine().isQuitting());
}

TEST_F(ScreensTest, AClickThatChangesTheScreenTakesTheRestOfItsDoubleClickWithIt) {
    // The title has no tiles, so the point is taken from a grid launched before; the second click
    // would open that tile if the new screen got it.
    const Point snoopetta = launchToGrid().pointOf("name_0");
    Driver& d = launch();
    d.until("tap_click");
    d.doubleTap(snoopetta);
    d.wait(1000);
    EXPECT_EQ(hub().screen(), Screen::Grid);
    EXPECT_EQ(d.count("analytics Start Game|Tap|"), 1);

    // What stays where it was takes both.
    d.doubleTap("right_btn");
    EXPECT_THAT(tiles(), ElementsAre(12, 13, 14, 15, 16, 17));
}

TEST_F(ScreensTest, AWindowWiderThanTheScreenShowsTheHubsBackdropInItsBands) {
    options.size = {640, 480};
    Driver& d = launch();
    d.until("tap_click");
    Renderer window(d.engine());
    Image picture(1280, 480);
    // Where nothing is drawn, the window is of one flat colour. Before the first tap too.
    const auto bandsAreBackdrop = [&] {
        window.render(picture.canvas());
        std::set<std::uint32_t> colours;
        for (int y = 0; y < picture.height; ++y) {
            // The outer and inner edges of two bands 160 wide, 0 to 159 and 1120 to 1279, with 960
            // between them for the screen.
            for (const int x : {0, 159, 1120, 1279}) {
                colours.insert(picture.at(x, y));
            }
        }
        return colours.size() > 1;
    };
    EXPECT_TRUE(bandsAreBackdrop());
    d.tap("tap_click");
    d.wait(1000);
    EXPECT_TRUE(bandsAreBackdrop());
    // The probe paints one flat green far beyond the screen, from -2000 to 3000 both ways. If it
    // covered the bands, they would have a single colour.
    d.openChapter(dozelip);
    EXPECT_TRUE(bandsAreBackdrop());
}

TEST_F(ScreensTest, OfflineALockedChapterStaysLockedAndTheAlertHoldsTheKeys) {
    lockTheFirstChapterOfTheCatalogue();
    Driver& d = launchToGrid();
    d.tap("name_2");
    d.tap("close_btn");
    d.tap("name_2");
    d.key(Key::Back);
    EXPECT_FALSE(d.sees("popup_mc"));

    d.tap("name_2");
    d.tap("rate_btn");
    d.key(Key::Back);
    d.key(Key::Down);
    EXPECT_THAT(d.events(), ElementsAre(noInternetAlert));
    EXPECT_TRUE(d.sees("name_2.lock_mc") && !d.sees("popup_mc"));
    d.answer(1);
    d.key(Key::Back);
    d.key(Key::Back);
    d.tap("game_promo");
    EXPECT_THAT(d.events(), ElementsAre(noInternetAlert, noInternetAlert));
}

TEST_F(ScreensTest, RatingOnlineOpensALockedChapterForGood) {
    lockTheFirstChapterOfTheCatalogue();
    goOnline();
    Driver& d = launchToGrid();
    d.tap("name_2");
    d.doubleTap("rate_btn"); // The rest of the double click lands on no tile.
    EXPECT_THAT(d.events(),
                ElementsAre("analytics Rate - HGW|Tap|", "open " + server->origin() + "/rate"));
    EXPECT_FALSE(d.sees("lock_mc") || d.sees("popup_mc"));
    EXPECT_EQ(hub().screen(), Screen::Grid);
    d.tap("name_2");
    d.until("probe");

    // The catalogue still has the 1, so the unlocking must have been stored.
    EXPECT_FALSE(launchToGrid().sees("lock_mc"));
}

TEST_F(ScreensTest, AMissingOrMalformedLocalizationFileLeavesEveryScreenWorking) {
    options.language = "de";
    EXPECT_EQ(launchToGrid().textOf("cyr_txt"), "Wähle deine Romanze");

    const std::string file = folder.path() + "/localization/lang_de.xml";
    const std::string cutShort = test::contentsOf(file).substr(0, 600);
    // All three are C strings because a braced list needs one type; an empty one means that the
    // file is missing.
    for (const std::string content : {"", cutShort.c_str(), "<Records/>"}) {
        SCOPED_TRACE(content);
        std::filesystem::remove(file);
        if (!content.empty()) {
            test::putFile(file, content);
        }
        Driver& d = launchToGrid();
        EXPECT_EQ(d.textOf("cyr_txt"), "Choose your romance");
        d.openChapter(dozelip);
        // The language's code is still handed on although its texts are gone.
        EXPECT_TRUE(d.saw("probe handed \"\" in de"));
        d.tap("btnHome");
        EXPECT_EQ(d.textOf("alertButton2"), "Yes");
        d.answer(2);
        d.key(Key::Back);
        EXPECT_EQ(d.textOf("continue_txt"), "Tap to begin");
        d.key(Key::Back);
        EXPECT_EQ(d.textOf("no_exit"), "No");
    }
}

TEST_F(ScreensTest, AStoreCannotNameAModuleOutsideTheFolderOrAClipThatIsNoThumbnail) {
    // The first launch fills the store, and the record taken from it is changed in place for the
    // launch that follows.
    launch();
    const Value record = LocalStore::open("LevelData").get("chapterData")[0];
    record.set("path", "../chapters/dozelip.so");
    record.set("thumb", "main");

    Driver& d = launchToGrid();
    EXPECT_FALSE(d.sees("splash"));
    d.tap("name_0");
    d.until("failure_txt", 1000);
    EXPECT_FALSE(d.saw("probe made"));
}

TEST_F(ScreensTest, TheClipsAreSoundAndEveryTextFitsInEveryLanguage) {
    // For the fields that the code fills.
    const auto expectToFit = [this](const char* id, const char* name,
                                    std::initializer_list<const char*> keys) {
        const Ref<MovieClip> clip = makeClip(id);
        for (const char* key : keys) {
            const std::string text = hub().texts.packageText()[key];
            clip->text(name).setText(text);
            // A key without a text gives an empty string, which would fit, so emptiness has to
            // fail by itself.
            EXPECT_TRUE(!text.empty() && clip->text(name).fits()) << options.language << " " << key;
        }
    };
    for (const char* language : {"en", "fr", "it", "es", "de", "pt", "in-ID"}) {
        options.language = language;
        // The language takes effect at a launch, so each one needs its own.
        launch().wait(1);
        for (const Ref<TextField>& field : clipLibrary().sampleKeyedTexts()) {
            EXPECT_TRUE(hub().texts.packageText().find(field->key)) << field->name;
            EXPECT_TRUE(field->fits()) << language << " " << field->name << ": " << field->text();
        }
        expectToFit("ChapterFeedBack", "feedBack_txt", {"P"});
        expectToFit("dropDownBox", "txt", {"Q", "R", "S"});
        expectToFit("DownloadNowPopup", "t_1", {"BB", "BC", "BD", "BK", "BL", "BM"});
    }
    EXPECT_THAT(clipLibrary().check(), testing::IsEmpty());
}

} // namespace
} // namespace tv::hub

/*
 * Puts each built module through two full visits in a driven app: open, pause, resume and leave,
 * then all of it again with some play in between. The first visit records what is seen and heard,
 * and the later checks compare with that, so no chapter needs expectations of its own. Leaving
 * must take the module out of memory, which the next open() relies on when it counts exactly one
 * mapped module.
 */
#include "BuiltModules.hpp"
#include "runtime/audio/SoundCapture.hpp"
#include "runtime/modules/LoadedModule.hpp"
#include "runtime/xml/XmlNode.hpp"
#include "tests/support/Files.hpp"
#include "tools/drive/Driver.hpp"

#include <algorithm>
#include <filesystem>

namespace tv::test {
namespace {

class ContractTest : public ::testing::TestWithParam<BuiltModule> {
protected:
    // A downloadable module takes the place of the first built-in chapter, to need no download.
    void SetUp() override {
        const BuiltModule& module = GetParam();
        const XmlNode catalogue = XmlNode::parse(contentsOf(sourcePath("data/catalogue.xml")));
        // A built-in module is looked up by its own file name. A downloadable one is copied under
        // the file name of the first built-in entry, so the app opens it at that entry's position.
        const XmlNode entry =
            catalogue.selectFirst(module.isDownloadable ? "chapter[downloadable='0']"
                                                        : "chapter[path='" + module.name + ".so']");
        ASSERT_TRUE(entry) << "the catalogue does not list this chapter";
        position = std::stoi(entry.child("seq").text());
        std::filesystem::copy_file(module.path, folder.path() + "/" + entry.child("path").text());
        // The driver starts only after the module is in its folder.
        driver.emplace(DriverOptions{.game = {.modulesFolder = folder.path()}});
    }

    // The paths of what the chapter shows at first.
    std::vector<std::string> open() {
        driver->openChapter(position);
        EXPECT_EQ(LoadedModule::mappedCount(), 1);
        std::vector<std::string> paths;
        for (const DisplayObject* object : chapterObjects()) {
            paths.push_back(object->path());
        }
        return paths;
    }

    std::vector<DisplayObject*> chapterObjects() {
        std::vector<DisplayObject*> objects = driver->visibleObjects();
        // Objects that belong to the app's own scope are dropped, which leaves those of the
        // chapter.
        std::erase_if(objects, [](DisplayObject* each) { return &each->scope() == &appScope(); });
        return objects;
    }

    bool isHeardWithin(double ms) {
        SoundCapture capture;
        driver->wait(ms);
        // Looking at one side of the wave is enough to tell sound from silence, and the threshold
        // leaves out faint remains.
        return std::ranges::any_of(capture.samples(), [](float at) { return at > 0.001; });
    }

    // The leave question, and under it a trip to the background.
    void pauseTwiceAndResume() {
        driver->key(Key::Back);
        driver->background();
        driver->wait(2000);
        driver->foreground();
        // A root may choose to run on through a pause, so silence is asked only of a chapter that
        // has stopped. The question is still open here, so coming back to the foreground alone
        // must not have set the chapter going again.
        if (mainStage().frameRate() == 0) {
            EXPECT_FALSE(isHeardWithin(1000)) << "a chapter that stands still must be silent";
        }
        driver->answer(1);
        EXPECT_GT(mainStage().frameRate(), 0);
    }

    void leave() {
        driver->leaveChapter();
        // The unloading is checked after one more step, not straight after the call to leave.
        driver->step();
        EXPECT_EQ(LoadedModule::mappedCount(), 0) << "something pins the module in memory";
        EXPECT_FALSE(isHeardWithin(500));
        // Anything that it has left behind would now run code that is no longer there.
        driver->wait(20000);
    }

    // Taps whatever looks like a button, to get from the title into the game.
    void playALittle() {
        for (int round = 0; round < 10; ++round) {
            for (DisplayObject* object : chapterObjects()) {
                const Point middle = object->stageBounds().center();
                const auto* button = dynamic_cast<Sprite*>(object);
                // The middle of the object must also hit the button itself, so one that lies under
                // something else is passed over.
                if (button != nullptr && button->handCursor &&
                    button->contains(engine().pointer().targetAt(middle))) {
                    driver->tap(middle);
                    // A tap can remove any of the listed objects, so the rest of the list is not
                    // used; the next round asks for a new one.
                    break;
                }
            }
            driver->wait(800);
            // An alert would block the taps of the next round, and answering one may bring up
            // another.
            while (engine().alerts().current() != nullptr) {
                driver->answer(1);
            }
        }
    }

    TemporaryFolder folder;
    int position = 0;
    // Declared after the folder, the driver is destroyed before it, so the module's file outlives
    // the app that loaded it.
    std::optional<Driver> driver;
};

TEST_P(ContractTest, OpensPausesResumesAndIsUnloadedVisitAfterVisit) {
    const std::vector<std::string> firstSight = open();
    EXPECT_FALSE(firstSight.empty());
    driver->wait(3000);
    const bool hasMusic = isHeardWithin(2000);
    pauseTwiceAndResume();
    // The music must come back if there was some, and none may start if there was none.
    EXPECT_EQ(isHeardWithin(2000), hasMusic);
    leave();

    EXPECT_EQ(open(), firstSight);
    playALittle();
    pauseTwiceAndResume();
    driver->wait(1000);
    leave();
    // Sounds asked for by a name that does not exist are collected over both visits.
    EXPECT_EQ(driver->take("unknownSound"), std::vector<std::string>{});
}

// The module's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Built, ContractTest, ::testing::ValuesIn(builtModules()),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace tv::test

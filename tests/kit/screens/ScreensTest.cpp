/*
 * Checks the life of screens inside a ChapterMain: the order in which they end and start, and what
 * must fall silent with them. Widget, Screen and Main log their starts and ends through the Hub,
 * so the tests can compare one list of lines. open() builds the main object, hands it the package
 * and puts it on the stage, which starts the first screen.
 */
#include "KitFixture.hpp"
#include "kit/screens/BaseObject.hpp"
#include "kit/screens/ChapterMain.hpp"

namespace tv::kit {
namespace {

struct Widget : BaseObject {
    void terminate() override {
        BaseObject::terminate();
        Hub::logEvent("widget ends");
    }
};

struct Screen : BaseScreen {
    explicit Screen(std::string title) { name = std::move(title); }

    void initialize() override {
        Hub::logEvent(name + " starts");
        setUI("screen");
        addListener(UI().child("button"), event::click, [this] {
            switchTo<Screen>("next");
            // The first call has already ended this screen, so the second request from the same
            // click must do nothing.
            switchTo<Screen>("one too many");
        });
        sounds().playSound("rising");
    }
    void terminate() override {
        BaseScreen::terminate();
        Hub::logEvent(name + " ends");
    }

    using BaseScreen::container;
};

struct Main : ChapterMain {
    explicit Main(const ScreenOptions& options) : ChapterMain(options) {}

    void initMain() override {
        hideYoYo();
        addScreen(make<Screen>("first"));
    }
};

struct ScreensTest : KitFixture {
    // Gives the first screen, held so that only its end can silence it.
    Ref<Screen> open(const ScreenOptions& options = {}) {
        root = make<Main>(options);
        root->setPackageVars(*this, record("<Row><Cell>Test</Cell><Cell>Play</Cell></Row>"));
        mainStage().addChild(root);
        EXPECT_EQ(news(), (Lines{"HIDEYOYO", "first starts"}));
        return root->child<Screen>("first");
    }

    Ref<Main> root;
};

TEST_F(ScreensTest, TheOldScreenEndsBeforeTheNewOneStarts) {
    const Ref<Screen> first = open();
    EXPECT_EQ(first->container<Main>(), root.get());
    EXPECT_EQ(mainStage().focus(), first.get());
    EXPECT_EQ(first->text("caption").text(), "Play");
    first->addChild(make<Widget>());
    tick(2);

    tap(first->child("button"));
    EXPECT_EQ(news(), (Lines{"first ends", "widget ends", "next starts"}));
    EXPECT_EQ(soundsStarted, (Lines{"rising", "blip", "rising"}));
    // The end of the first screen stopped its own music and the click's blip, so the "rising"
    // found here belongs to the next screen.
    EXPECT_TRUE(sounds().isRegistered("rising") && !sounds().isRegistered("blip"));
    EXPECT_EQ(first->container(), nullptr);

    root->addChild(first);
    root->removeChild(*first);
    EXPECT_EQ(news(), Lines{}) << "an ended screen stays inert";

    root->removeFromParent();
    EXPECT_EQ(news(), Lines{"next ends"});
    EXPECT_FALSE(sounds().isRegistered("rising"));
}

TEST_F(ScreensTest, ALateCallbackOfAnEndedScreenDoesNothing) {
    for (const bool killsTweens : {true, false}) {
        restart();
        const Ref<Screen> first = open({.killsTweens = killsTweens});
        // The same callback is tied to the first screen in five ways: a managed listener, a stage
        // listener, a timeout, a delayed call and a tween. The screen ends before any time passes,
        // so each of them would fire during the wait below.
        const auto late = [] { Hub::logEvent("late"); };
        Timer clock(100);
        clock.start();
        first->addListener(clock, event::timer, late);
        mainStage().on(event::enterFrame, first.get(), late);
        setTimeout(100, first.get(), late);
        delayedCall(0.1, first.get(), late);
        tween(mainStage(), 0.1).x(10).onComplete(first.get(), late);

        root->addScreen(make<Screen>("next"));
        wait(500);
        EXPECT_EQ(news(), (Lines{"first ends", "next starts"}));
        // The option decides only about the movement: a tween that is left alive still brings x to
        // 10, but its onComplete stays silent either way.
        EXPECT_EQ(mainStage().x, killsTweens ? 0 : 10);
    }
}

TEST_F(ScreensTest, AWidgetsEndStopsTheSoundsOnlyWhereAsked) {
    for (const bool stops : {false, true}) {
        restart();
        // The widget is removed at once while its screen lives on, so only the widget's end can
        // have stopped the music.
        open({.widgetsStopSounds = stops})->addChild(make<Widget>()).removeFromParent();
        EXPECT_EQ(sounds().isRegistered("rising"), !stops);
    }
}

TEST_F(ScreensTest, AnOverlayGoesWithItsScreen) {
    const Ref<Screen> first = open();
    // A screen inside another screen has no container, and removeScreen leaves it alone. It ends
    // with its parent.
    Screen& nested = first->addChild(make<Screen>("nested"));
    EXPECT_EQ(nested.container(), nullptr);
    root->removeScreen(&nested);
    root->addOverlayScreen(make<Screen>("a"));
    // There is one overlay at a time, so "a" ends before "b" starts. The overlay left over ends
    // after the screen below it and before the next one starts.
    root->addOverlayScreen(make<Screen>("b"));
    root->addScreen(make<Screen>("next"));
    EXPECT_EQ(news(), (Lines{"nested starts", "a starts", "a ends", "b starts", "first ends",
                             "nested ends", "b ends", "next starts"}));
}

} // namespace
} // namespace tv::kit

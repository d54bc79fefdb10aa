/*
 * Sends presses and releases to a page of overlapping things and checks who is found under the
 * pointer and which events follow. The page's button writes the name of each event it hears, so
 * the expected strings show order as well as number. Later tests end a press by other means than
 * the pointer, with an alert or by putting the app in the background, and repeat clicks in quick
 * succession.
 */
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

struct PointerTest : test::EngineFixture {
    void SetUp() override {
        // The haze lies over the floor and the button but takes no pointer. The other two groups
        // are cut down, one by a crop and one by a round mask.
        addClips(R"(<clip id="page">
          <area name="floor" width="500" height="500"/>
          <clip name="ok" button="true"><rect name="face" width="100" height="100"/></clip>
          <rect name="haze" width="500" height="500" touch="false"/>
          <group name="cut" x="200" crop="0 0 50 50"><rect width="100" height="100"/></group>
          <group name="round" y="200">
            <rect width="100" height="100"/><rect mask="true" width="100" height="100" radius="50"/>
          </group>
        </clip>)");
        page = show("page");
        for (const auto type : {event::press, event::release, event::releaseOutside, event::click,
                                event::over, event::out}) {
            page->child("ok").addEventListener(type, note(std::string(type)));
        }
    }

    Ref<MovieClip> page;
};

TEST_F(PointerTest, TheTargetIsTheTopmostThingThatShowsAndTakesThePointer) {
    // The button stands for the face inside it. The point (280, 80) is in the second group's
    // rectangle but beyond its crop of 50, and (3, 203) is about 66 from the centre of a mask of
    // radius 50, so both fall through to the floor.
    const std::pair<Point, const char*> cases[] = {
        {{50, 50}, "ok"},     {{150, 50}, "floor"}, {{220, 20}, "cut"}, {{280, 80}, "floor"},
        {{50, 250}, "round"}, {{3, 203}, "floor"},  {{900, 700}, ""}};
    for (const auto& [point, path] : cases) {
        EXPECT_EQ(engine.pointer().targetAt(point).path(), path) << point.x << "," << point.y;
    }
}

TEST_F(PointerTest, AClickNeedsBothEndsOnTheObject) {
    engine.pointerPress({10, 10});
    EXPECT_TRUE(engine.pointer().wantsHandCursor());
    engine.pointerRelease({90, 90});
    // A press moves the pointer there first, so "over" comes before it.
    EXPECT_EQ(takeHeard(), "over press release click ");
    engine.pointerPress({10, 10});
    engine.pointerRelease({150, 50});
    EXPECT_EQ(takeHeard(), "press out releaseOutside ");
    engine.pointerPress({150, 50});
    engine.pointerRelease({10, 10});
    // The button hears a release that ends over it, but no click, since the press began on the
    // floor.
    EXPECT_EQ(takeHeard(), "over release ");
}

TEST_F(PointerTest, TheBackgroundAndAnAlertEndAHeldPressWithoutAClick) {
    engine.pointerPress({10, 10});
    engine.setActive(false);
    engine.pointerRelease({10, 10});
    // The release was sent when the app went inactive. The real one that comes later finds no
    // press and adds nothing.
    EXPECT_EQ(takeHeard(), "over press release ");

    engine.setActive(true);
    engine.pointerPress({10, 10});
    engine.showAlert({"", "Stay?", {{"No", note("no")}, {"Yes", note("yes")}}});
    EXPECT_EQ(takeHeard(), "press release ");
    stage.addEventListener(event::press, note("stage"));
    // The button, a point left of the page and the alert's second answer are tried in turn. The
    // stage must hear none of these presses while the alert is open, and only the answer closes
    // it. The centre is worked out before the loop, while the alert still exists.
    for (const Point point : {Point{10, 10}, Point{-300, 10},
                              engine.alerts().child("alert.alertButton2").stageBounds().center()}) {
        engine.pointerPress(point);
        engine.pointerRelease(point);
    }
    EXPECT_EQ(takeHeard(), "out yes ");
    EXPECT_EQ(engine.alerts().current(), nullptr);
}

TEST_F(PointerTest, NobodyHearsAPressAfterTheReleaseThatAnAlertHasMadeOfIt) {
    // The alert opens inside the button's press handler and ends that press with a release, before
    // the press has bubbled to the stage.
    page->child("ok").on(event::press, &owner, [this] { engine.showAlert({"", "Stay?"}); });
    bool held = false;
    stage.on(event::press, &owner, [&] { held = true; });
    stage.on(event::release, &owner, [&] { held = false; });
    engine.pointerPress({10, 10});
    engine.pointerRelease({10, 10});
    // Were the stage still told of the press after that release, this would stay true with nothing
    // left to end it.
    EXPECT_FALSE(held);
}

TEST_F(PointerTest, TheRestOfADoubleClickReachesOnlyWhatTookItsFirstClick) {
    DisplayObject& ok = page->child("ok");
    engine.pointerPress({10, 10});
    engine.pointerRelease({10, 10});
    // The 2 marks this as the second press of a double click. The button took the first, so it
    // gets a full second click.
    engine.pointerPress({10, 10}, 2);
    engine.pointerRelease({10, 10});
    EXPECT_EQ(takeHeard(), "over press release click press release click ");

    // The first click takes the button away, and the floor beneath hears nothing of the rest.
    ok.on(event::click, &owner, [&ok] { ok.removeFromParent(); });
    page->child("floor").addEventListener(event::press, note("floor"));
    engine.pointerPress({10, 10});
    engine.pointerRelease({10, 10});
    engine.pointerPress({10, 10}, 2);
    engine.pointerRelease({10, 10});
    // Still part of the same run of clicks, so the floor is left out, and nothing counts as
    // pressed.
    engine.pointerPress({10, 10}, 3);
    EXPECT_EQ(takeHeard(), "press release click ");
    EXPECT_FALSE(engine.pointer().isPressed());
    engine.pointerRelease({10, 10});
    // A press without a count starts a new run, and the floor gets it.
    engine.pointerPress({10, 10});
    EXPECT_EQ(takeHeard(), "floor ");
}

} // namespace
} // namespace tv

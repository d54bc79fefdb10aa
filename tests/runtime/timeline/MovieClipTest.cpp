/*
 * Checks how a clip's playhead moves and what that does to its children, scripts and events. Most
 * tests share one small clip whose child exists only on some frames, so that entering and leaving
 * those frames can be seen. Ticks move the playhead on, while jumps set it directly and run the
 * new frame's scripts at once. What belongs to a dropped child must fall silent, even if the
 * object itself is still held.
 */
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

using MovieClipTest = test::EngineFixture;

// The guest exists on frames 3 and 4 only and sends its cue on its own first frame. The wall moves
// 10 a frame up to frame 5.
constexpr const char* house = R"(
<clip id="house" length="6">
  <label name="OPEN" at="3"/>
  <rect name="wall" width="10" height="10" x="1:0 5:40"/>
  <clip name="guest" frames="3-4" length="9"><cue at="1" name="knock"/></clip>
  <rect name="roof" width="10" height="10"/>
</clip>)";

TEST_F(MovieClipTest, ChildrenComeAndGoWithTheirFramesAndTheClipLoops) {
    addClips(house);
    MovieClip& clip = show("house");
    const DisplayObject* wall = clip.find("wall");
    tick(2);
    // Weak, so that it turns empty when the clip drops the guest and does not keep it alive.
    const Weak<MovieClip> guest = clip.clip("guest");
    EXPECT_EQ(guest->currentFrame(), 1);
    // Between the wall at 0 and the roof: a child that comes later still takes its declared place.
    EXPECT_EQ(clip.childIndex(*guest), 1);
    EXPECT_EQ(clip.currentLabel(), "OPEN");
    EXPECT_EQ(wall->x, 20);
    tick();
    EXPECT_EQ(guest->currentFrame(), 2);
    // From frame 4 through 5 and 6 back to 1; the guest goes at 5.
    tick(3);
    EXPECT_FALSE(guest);
    EXPECT_EQ(clip.currentFrame(), 1);
    // A child that is on every frame stays the same object when the clip loops.
    EXPECT_EQ(clip.find("wall"), wall);
    EXPECT_TRUE(clip.name.starts_with("ins"));
}

TEST_F(MovieClipTest, AHeldClipLetsItsChildrenPlayAndAStillOneDoesNot) {
    addClips(house + std::string(R"(
<clip id="street">
  <use name="held" clip="house" start="OPEN" play="false"/>
  <use name="still" clip="house" start="OPEN" still="true"/>
</clip>)"));
    MovieClip& street = show("street");
    tick(3);
    // The held house stays on frame 3, so its guest stays too and gets from 1 to 4 in three ticks.
    EXPECT_EQ(street.clip("held").clip("guest").currentFrame(), 4);
    EXPECT_EQ(street.clip("still").clip("guest").currentFrame(), 1);
}

TEST_F(MovieClipTest, AJumpRunsScriptsParentFirstAndDoesNothingOnTheSameFrame) {
    addClips(house);
    MovieClip& clip = show("house");
    clip.addFrameScript("OPEN", note("house"));
    // The guest sends the cue, but it is heard on the house, its parent.
    clip.addEventListener("knock", note("guest"));
    clip.gotoAndStop("OPEN");
    EXPECT_EQ(takeHeard(), "house guest ");
    const DisplayObject* guest = clip.find("guest");
    // OPEN is frame 3, so the clip is there already: no script runs and the guest is not made
    // anew.
    clip.gotoAndStop(3);
    tick(2);
    EXPECT_EQ(takeHeard(), "");
    EXPECT_EQ(clip.find("guest"), guest);
}

// An animator's edit that moves or drops a frame must not go unnoticed.
TEST_F(MovieClipTest, AFrameOutsideTheClipOrAnUnknownLabelIsAFaultWithFileAndLine) {
    addClips(house);
    MovieClip& clip = show("house");
    // Turns the exception into its text, so that each case can be compared in one line.
    const auto faultOf = [&](const Frame& frame) -> std::string {
        try {
            clip.gotoAndStop(frame);
        } catch (const std::exception& fault) {
            return fault.what();
        }
        return "none";
    };
    EXPECT_EQ(faultOf(7), "clips/test.xml:3: the clip 'house' has no frame 7, only 1 to 6");
    EXPECT_EQ(faultOf(0), "clips/test.xml:3: the clip 'house' has no frame 0, only 1 to 6");
    EXPECT_EQ(faultOf("SHUT"), "clips/test.xml:3: the clip 'house' has no label 'SHUT'");
    // The clip stays on its frame when a jump fails.
    EXPECT_EQ(clip.currentFrame(), 1);
    // A label made at run time is kept by the frame that names it.
    std::vector<Frame> frames;
    for (const char* word : {"OP", "EN"}) {
        // Makes "OP" and then "OPEN" from strings that end with the statement, so a Frame that
        // only pointed to its label would be left with a dead one.
        frames.emplace_back(std::string(frames.empty() ? "" : frames.back().label) + word);
    }
    EXPECT_EQ(faultOf(frames.back()), "none");
    EXPECT_EQ(clip.currentLabel(), "OPEN");
}

TEST_F(MovieClipTest, PagesSectionsAndActionsSteerThePlayhead) {
    addClips(R"(<clip id="phone">
      <frame label="IDLE"/>
      <frame label="RING" length="3" end="loop"/>
      <frame label="GONE" length="2" end="play"/>
      <hide at="6"/>
    </clip>)");
    MovieClip& clip = show("phone");
    const auto framesOver = [&](int ticks) {
        std::string frames;
        for (int i = 0; i < ticks; ++i) {
            tick();
            frames += std::to_string(clip.currentFrame());
        }
        return frames;
    };
    // A page without a length is one frame and holds the playhead there.
    EXPECT_EQ(framesOver(2), "11");
    clip.gotoAndPlay("RING");
    // RING covers frames 2 to 4. The jump lands on 2, and after 4 the section starts again at 2.
    EXPECT_EQ(framesOver(5), "34234");
    clip.gotoAndPlay("GONE");
    // GONE starts at 5. The first tick enters 6, whose hide action makes the clip invisible and
    // puts it back on frame 1.
    EXPECT_EQ(framesOver(2), "11");
    EXPECT_FALSE(clip.visible);
}

TEST_F(MovieClipTest, ATickHandlerAddedDuringATickFirstRunsOnTheNext) {
    addClips(house);
    MovieClip& clip = show("house");
    clip.addFrameScript(2, &owner, [&] { clip.addEventListener(event::enterFrame, note("tick")); });
    tick();
    // The first tick enters frame 2, whose script adds the handler, but that same tick no longer
    // calls it.
    EXPECT_EQ(heard, "");
    tick();
    EXPECT_EQ(heard, "tick ");
}

TEST_F(MovieClipTest, WhatADroppedChildOwnsDoesNothingEvenWhileItIsHeld) {
    addClips(house);
    MovieClip& clip = show("house");
    clip.gotoAndStop(3);
    // Keeps the object alive after the clip drops it, so its listeners, timeout and tween are
    // silenced by the drop and not by destruction.
    const Ref<MovieClip> guest = clip.clip("guest");
    // The first handler drops its own object; nothing that follows may run.
    guest->on(event::enterFrame, guest.get(), [&] {
        // Frame 1 has no guest, so this drops it in the middle of its own handler; the name can
        // still be read through the Ref.
        clip.gotoAndStop(1);
        heard += guest->name;
    });
    stage.on(event::enterFrame, guest.get(), [&] { heard += " tick"; });
    setTimeout(100, guest.get(), [&] { heard += " timeout"; });
    // The callback's owner lives on; it is the tween's dropped target that must keep it from
    // completing.
    tween(*guest, 0.2).x(5).onComplete(&owner, [&] { heard += " tween"; });
    // Ten ticks last over 400 ms, longer than both the timeout and the tween.
    tick(10);
    EXPECT_EQ(heard, "guest");
}

TEST_F(MovieClipTest, AtFrameRateZeroOnlyTheTicksStop) {
    addClips(house);
    MovieClip& clip = show("house");
    stage.setFrameRate(0);
    Timer::launch(500, 1, note("timer"));
    // Timers go by the clock, so this one fires although no tick comes.
    engine.advance(1000);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(heard, "timer ");
    stage.setFrameRate(30);
    // Three ticks at 30 a second, from frame 1 to 4; the second spent at rate zero is not made up
    // for.
    engine.advance(100);
    EXPECT_EQ(clip.currentFrame(), 4);
}

} // namespace
} // namespace tv

/*
 * Checks a list of what code expects of the clips against the library that declares them. The list
 * names clips and sounds, with the children, labels, frames and cues needed below each clip. Each
 * need that is not met gives one message, with the line of the list and, where the clip exists,
 * the place of its declaration.
 */
#include "runtime/timeline/ClipNeeds.hpp"
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

using ClipNeedsTest = test::EngineFixture;

// The knob and the creak lie inside an unnamed group and clip, where a search of direct children
// would miss them. The length of bell depends on a variable, 4 unless it is given.
constexpr const char* door = R"(
<clip id="door" length="8">
  <label name="OPEN" at="3"/>
  <group><clip length="2"><area name="knob" width="1" height="1"/><cue at="2" name="creak"/></clip></group>
  <use name="bell" clip="bell" frames="5-"/>
</clip>
<clip id="bell" length="{rings}"><label name="RING" at="2"/><default rings="4"/></clip>)";

// The library as an animator left it, and what the code asks of it: each fault names the line of
// the declaration and the clip.
TEST_F(ClipNeedsTest, EachNeedThatTheLibraryMissesIsAFaultWithFileAndLine) {
    addClips(door);
    // An empty file is enough, as only the sound's existence is asked for.
    addFile("sounds/ding.ogg", "");
    const std::string needs = R"(# What the code asks.
clip door
  child knob       # through an unnamed group and clip
  child handle
  label OPEN
  label SHUT
  frames 8
  frames 9
  cue creak
  cue slam
clip door.bell
  label RING
  frames 5
clip bell rings=5
  frames 5
sound ding
sound dong
clip window
child pane)";
    // Faults come in the order of the list. Five frames are too many for door.bell, which has the
    // default 4, but not for bell with rings=5. The pane gets no message of its own, because its
    // clip is missing altogether.
    EXPECT_THAT(
        checkClipNeeds(clipLibrary(), "chapters/x/expected-clips.txt", needs),
        testing::ElementsAre(
            "chapters/x/expected-clips.txt:4: the clip 'door' (clips/test.xml:3) has no child "
            "'handle'",
            "chapters/x/expected-clips.txt:6: the clip 'door' (clips/test.xml:3) has no label "
            "'SHUT'",
            "chapters/x/expected-clips.txt:8: the clip 'door' (clips/test.xml:3) has 8 frames, and "
            "code goes to frame 9",
            "chapters/x/expected-clips.txt:10: the clip 'door' (clips/test.xml:3) sends no cue "
            "'slam'",
            "chapters/x/expected-clips.txt:13: the clip 'bell' (clips/test.xml:8) has 4 frames, "
            "and code goes to frame 5",
            "chapters/x/expected-clips.txt:17: there is no sound 'dong'",
            "chapters/x/expected-clips.txt:18: there is no clip 'window'"));
}

} // namespace
} // namespace tv

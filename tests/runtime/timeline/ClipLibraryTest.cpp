/*
 * Checks what the library makes of clip declarations and what it reports about faulty ones.
 * Declarations are added as text, then either shown, to look at the resulting objects, or passed
 * to check(), which returns its faults as messages with file and line. Faults are only collected
 * there, so one call reports several at once.
 */
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

using ClipLibraryTest = test::EngineFixture;

TEST_F(ClipLibraryTest, VariablesTakeTheirStrongestValue) {
    // All three uses print the same text from the same variables. What differs is where the values
    // come from: defaults, a surrounding group, a likeness, a look or the use itself. The n of the
    // outermost clip reaches each of them: (2 + 3) * -2 = -10.
    addClips(R"(
    <look id="base" a="look" b="look"/>
    <look id="more" like="base" c="{a}2"/>
    <clip id="tag"><default a="default" b="default" c="default"/>
      <text name="t" width="99" value="{a} {b} {c} {(2 + 3) * -n}"/></clip>
    <clip id="ownB" like="tag" b="own"/>
    <clip id="all" n="2">
      <use name="bare" clip="tag"/>
      <group a="outside" b="outside">
        <use name="inherits" clip="ownB"/>
        <use name="given" clip="ownB" look="more" a="use"/>
      </group>
    </clip>)");
    const MovieClip& all = show("all");
    EXPECT_EQ(all.text("bare.t").text(), "default default default -10");
    // The group's a beats the default, but its b loses to the one that ownB sets for itself.
    EXPECT_EQ(all.text("inherits.t").text(), "outside own default -10");
    // The use's own a beats its look, and the look's b beats that of ownB. Within the look, {a}
    // means the look's a, so c is look2 and not use2.
    EXPECT_EQ(all.text("given.t").text(), "use look look2 -10");
}

TEST_F(ClipLibraryTest, ALikenessAnimatesAndAddsToItsBasesParts) {
    addClips(R"(
    <clip id="rig"><group name="arm" x="10"><area name="hand" width="5" height="5"/></group></clip>
    <clip id="wave" like="rig" length="5">
      <animate part="arm" dx="1:0 5:8"/>
      <attach to="arm" below="true"><area name="flag" width="5" height="5"/></attach>
    </clip>)");
    const MovieClip& wave = show("wave");
    // Two ticks lead to frame 3, halfway from 1 to 5, so dx is 4 and is added to the x of 10 from
    // the base.
    tick(2);
    const Sprite& arm = wave.child<Sprite>("arm");
    EXPECT_EQ(arm.x, 14);
    // Index 0 lies beneath the hand, which the base had put there first.
    EXPECT_EQ(arm.childIndex(arm.child("flag")), 0);
}

TEST_F(ClipLibraryTest, TheCheckNamesEveryFaultWithFileAndLine) {
    // The fault is on the second line of the drawing and is reported there, not at clip i, which
    // uses it.
    addFile("art/a.svg", "<svg>\n<g id='x' fill='url(#lost)'/></svg>");
    addClips(R"(<clip id="a"><art src="a.svg#nothing"/></clip>
    <clip id="b"><area frames="LATER" width="1" height="1"/></clip>
    <clip id="c" like="fine"><animate part="tail" x="1"/></clip>
    <clip id="d"><use clip="absent"/></clip>
    <clip id="e"><sound at="1" name="hush"/></clip>
    <clip id="f" class="Unbound"/>
    <clip id="g"><use clip="g"/></clip>
    <clip id="h"><area width="{wide}" height="1"/></clip>
    <clip id="i"><art src="a.svg#x"/></clip>
    <clip id="fine"/>)");
    // The order is free but the set is exact, so a second message for the same mistake would fail
    // as well.
    EXPECT_THAT(
        clipLibrary().check(),
        testing::UnorderedElementsAre("clips/test.xml:2: unknown art 'a.svg#nothing'",
                                      "clips/test.xml:3: the clip 'b' has no label 'LATER'",
                                      "clips/test.xml:4: unknown child 'tail'",
                                      "clips/test.xml:5: unknown clip 'absent'",
                                      "clips/test.xml:6: unknown sound 'hush'",
                                      "clips/test.xml:7: no class is bound as 'Unbound'",
                                      "clips/test.xml:8: this clip stands inside itself",
                                      "clips/test.xml:9: unknown variable 'wide' (in the clip 'h')",
                                      "art/a.svg:2: unknown id 'lost'"));
}

TEST_F(ClipLibraryTest, AnAttributeThatNothingReadsIsAFault) {
    // The drawing reads dotColor and fade, which makes them valid on the clips, uses and looks
    // below, although no clip reads them itself.
    addFile("art/b.svg", "<svg><g id='dot' fill='{dotColor}' opacity='{(fade + 1) / 2}'/></svg>");
    addClips(R"(<look id="pale" dotColor="#fff"/>
    <clip id="dot" fade="0" sacle="2"><art src="b.svg#dot" alhpa="1" fade="{ratio}"/>
      <default ratio="1" rotaton="0"/></clip>
    <clip id="row" hue="none">
      <use clip="dot" framse="2" dotColor="#000"/>
      <group look="pale" hue="2"><area width="1" height="1" if="{hue}"/></group>
      <repeat count="2" indx="i"><area width="1" height="1"/></repeat>
    </clip>)");
    // Five misspelled names are faults. Known attributes pass, and so do ratio and hue, since
    // something reads them. The message for the repeat element says nothing about variables.
    EXPECT_THAT(clipLibrary().check(),
                testing::UnorderedElementsAre(
                    "clips/test.xml:3: <clip> takes no sacle, and no clip or drawing reads a "
                    "variable of that name",
                    "clips/test.xml:3: <art> takes no alhpa, and no clip or drawing reads a "
                    "variable of that name",
                    "clips/test.xml:4: <default> takes no rotaton, and no clip or drawing reads a "
                    "variable of that name",
                    "clips/test.xml:6: <use> takes no framse, and no clip or drawing reads a "
                    "variable of that name",
                    "clips/test.xml:8: <repeat> takes no indx"));
}

TEST_F(ClipLibraryTest, KeyedTextsFollowTheSourceAndStayWhereItHasNone) {
    addClips(R"(<clip id="page"><text name="b" key="B" width="99" value="old"/>
                                <text name="c" key="C" width="99" value="old"/></clip>)");
    const MovieClip& page = show("page");
    // Set after the page is shown, so it must change texts that already stand there. An empty
    // optional leaves the text as declared.
    clipLibrary().setTextSource([](std::string_view key) {
        return key == "B" ? std::optional<std::string>("new") : std::nullopt;
    });
    EXPECT_EQ(page.text("b").text(), "new");
    EXPECT_EQ(page.text("c").text(), "old");
}

} // namespace
} // namespace tv

/*
 * Runs the render-sound script on small sources in a temporary folder and checks what it leaves: a
 * sound of the right length that comes out the same twice, or a failure with a telling message and
 * no file. render() puts the script's results in output and printed, so these describe the latest
 * run only.
 */
#include "runtime/audio/Decoder.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>

namespace tv {
namespace {

struct RenderSoundTest : testing::Test {
    TemporaryFolder folder;
    std::string output;
    std::string printed;

    // A source that begins with "X:" is a tune.
    bool render(const std::string& source, const std::string& environment = "") {
        const std::string name = source.starts_with("X:") ? "in.abc" : "in.sox";
        test::putFile(folder.path() + "/" + name, source);
        // The old out.ogg goes first, so whatever is read afterwards comes from this run. The
        // environment stands before the script's path, where the shell takes NAME=value as a
        // variable for that command.
        const std::string command = "cd '" + folder.path() + "' && rm -f out.ogg && " +
                                    environment + " '" + test::sourcePath("tools/render-sound") +
                                    "' " + name + " out.ogg >printed 2>&1";
        const int status = std::system(command.c_str());
        output = test::contentsOf(folder.path() + "/out.ogg");
        printed = test::contentsOf(folder.path() + "/printed");
        return status == 0;
    }

    static std::string tune(const std::string& kind, const std::string& bars) {
        return "X:1\n% kind: " + kind + "\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n";
    }
};

TEST_F(RenderSoundTest, CutsEachKindToItsLengthAndTheSameWayEveryTime) {
    // Four beats at 120 a minute last 2 s and four more at 60 last 4 s, which makes 6. The 0.3
    // equals the two synth lengths, 0.2 and 0.1, without their padding, while the loop keeps its
    // silence: 0.1 + 0.9 = 1.
    const std::pair<std::string, double> cases[] = {
        {tune("loop", "CDEF|[Q:1/4=60]G2z2|"), 6},
        {"synth 0.2 whitenoise pad 0.3 0.4 # Trimmed.\nsynth 0.1 sine F#4 fade t 0 0.1 0.02 pad "
         "0.5",
         0.3},
        {"# kind: loop\nsynth 0.1 sine 900 pad 0 0.9", 1},
    };
    for (const auto& [source, seconds] : cases) {
        ASSERT_TRUE(render(source)) << printed;
        // The next render() overwrites output, so the first bytes are kept for the comparison.
        const std::string first = output;
        EXPECT_NEAR(Decoder(first).frameCount() / 44100.0, seconds, 0.005) << source;
        EXPECT_TRUE(render(source) && output == first) << source;
    }
}

TEST_F(RenderSoundTest, MistakesFailLoudlyAndLeaveNoFile) {
    const std::pair<std::string, std::string> cases[] = {
        {tune("effect", "CD]7|"), "Error in line"},
        {tune("loop", "CDEF|CDE|CDEF|"), "time units"},
        {tune("loop", "z4|"), "silent"},
        {tune("music", "CDEF|"), "lasts 2.000 s"},
        {tune("jingle", "CDEF|"), "jingle"},
        {"synth 0.1 sine 300\nsynth 0.1 sign 300", "line 2"},
    };
    for (const auto& [source, complaint] : cases) {
        EXPECT_FALSE(render(source)) << source;
        EXPECT_THAT(printed, testing::HasSubstr(complaint));
        EXPECT_EQ(output, "");
    }
    EXPECT_FALSE(render(tune("effect", "CDEF|"), "TUVALYN_SOUNDFONT=nowhere.sf2"));
    EXPECT_THAT(printed, testing::HasSubstr("soundfont"));
}

} // namespace
} // namespace tv

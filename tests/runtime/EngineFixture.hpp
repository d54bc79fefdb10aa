/*
 * Gives display and input tests an engine that is driven by hand: clips are added as text, shown
 * on the stage, and moved on by advancing the clock. Listeners made here write words into one
 * string, so a test can compare what happened and in which order.
 */
#pragma once

#include "runtime/Engine.hpp"
#include "runtime/Runtime.hpp"

#include <gmock/gmock.h>
#include <list>

namespace tv::test {

// A bare engine, with clips and art given as text.
struct EngineFixture : testing::Test {
    void addFile(const std::string& name, std::string text) {
        // A list never moves its elements, so the stored text keeps its address when more files
        // are added.
        engine.scope().resources().add(name, files.emplace_back(std::move(text)));
    }
    void addClips(const std::string& clips) {
        addFile("clips/test.xml", "<library>\n" + clips + "</library>");
    }
    MovieClip& show(std::string_view id) {
        MovieClip& clip = stage.addChild(makeClip(id));
        engine.advance(0);
        return clip;
    }
    void tick(int count = 1) { engine.advance(count * 1000 / defaultFrameRate); }
    // A listener that adds a word to what was heard.
    Listener note(const std::string& word) {
        return {&owner, [this, word] { heard += word + " "; }};
    }
    // Empties the string as it reads it, so the next check sees only newer words.
    std::string takeHeard() { return std::exchange(heard, {}); }
    // Any fault that a test does not announce in expectedFaults makes it fail.
    void TearDown() override { EXPECT_EQ(engine.faultCount(), expectedFaults); }

    std::list<std::string> files;
    std::string heard;
    int expectedFaults = 0;
    Platform platform;
    // Built from the platform and the source of the stage reference, so these three must stay in
    // this order.
    Engine engine{platform, {}};
    Stage& stage = engine.stage();
    Object owner;
};

} // namespace tv::test

#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

struct BeforeRenderTest : test::EngineFixture {
    void SetUp() override {
        addClips(R"(<clip id="game" length="2">
            <clip name="panel" length="2"><stop at="2"/></clip>
            <stop at="2"/>
          </clip>
          <clip id="note"/>)");
        game = &show("game");
        game->addFrameScript(2, &owner, [this] {
            heard += "game ";
            callBeforeRender(&owner, [this] {
                heard += "hook ";
                // What it makes has its first script before the picture, too.
                Ref<MovieClip> made = makeClip("note");
                made->addFrameScript(1, note("made"));
                game->addChild(made);
            });
        });
        game->child<MovieClip>("panel").addFrameScript(2, note("panel"));
        game->on(event::enterFrame, &owner, [this] { heard += "tick "; });
    }

    MovieClip* game = nullptr;
};

TEST_F(BeforeRenderTest, AHookRunsOnceAfterTheTicksScriptsAndBeforeThePicture) {
    tick();
    EXPECT_EQ(takeHeard(), "game panel tick hook made ");
    tick();
    EXPECT_EQ(takeHeard(), "tick ");

    // From a press, too, and not at all once its owner is gone.
    {
        Object gone;
        callBeforeRender(&gone, [this] { heard += "gone "; });
    }
    stage.on(event::press, &owner, [this] { callBeforeRender(&owner, note("pressed")); });
    engine.pointerPress({5, 5});
    EXPECT_EQ(takeHeard(), "pressed ");
}

} // namespace
} // namespace tv

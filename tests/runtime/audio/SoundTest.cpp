/*
 * Plays short test sounds on a clock that the tests move by hand, and checks both the notices of
 * the channels and the samples that a capture collects. Sounds are started in a scope of their
 * own, which holds the test assets. The lead set on a capture shifts the device against that
 * clock, so late, early and stalled playback can be tried without waiting.
 */
#include "runtime/audio/Sound.hpp"
#include "runtime/audio/SoundCapture.hpp"
#include "runtime/core/Context.hpp"

#include <gmock/gmock.h>

std::span<const tv::EmbeddedFile> testAssets();

namespace tv {
namespace {

using testing::ElementsAre;

// The peak of "hum", a steady tone of 200 Hz that loops after 500 ms.
constexpr double humLevel = 0.14;

struct SoundTest : testing::Test {
    struct Machine : Platform {
        bool isRealTime() const override { return realTime; }
        bool realTime = false;
    } platform;
    Context context{platform, {}};
    Scope module{"module"};
    Object owner;
    std::vector<std::string> traced;
    int rounds = 0;

    // The assets go into the module's scope alone, so a sound started without naming that scope is
    // not found.
    SoundTest() {
        module.resources().add(testAssets());
        context.onTrace = [this](auto, std::string_view name) { traced.emplace_back(name); };
    }

    Ref<SoundChannel> start(std::string_view name, double offset = 0, double volume = 1) {
        return startSound(name, offset, volume, module);
    }

    // Starts the sound anew at each complete notice until it has been played the given number of
    // times. With 5, the notices of rounds 1 to 4 start it again and the fifth only stops it.
    void loop(const std::string& name, int times) {
        // Held weakly, because the channel's own listener captures it and a strong reference would
        // be a cycle.
        const Weak<SoundChannel> channel = start(name);
        channel->on(event::complete, &owner, [=, this] {
            channel->stop();
            if (++rounds < times) {
                loop(name, times);
            }
        });
    }

    // The peak of the last half of the next 100 ms.
    double listen(SoundCapture& capture) {
        context.advance(100);
        // The samples of both ears lie side by side, so 4410 of them are 2205 frames, or 50 ms at
        // 44,100 Hz. Skipping the first half leaves time for a change of volume or a stop to take
        // effect.
        return std::ranges::max(std::span(capture.samples()).last(4410));
    }
};

TEST_F(SoundTest, AChannelKeepsTimeByTheClock) {
    const Ref<SoundChannel> ending = start("tune", 19'000.25);
    const Ref<SoundChannel> stopped = start("tune");
    std::vector<double> ends;
    // The last one starts beyond the end of its sound. Its notice still waits for the clock to
    // move, or this listener, added after the start, would miss it.
    for (const auto& channel : {ending, stopped, start("hum"), start("hum", 9999)}) {
        channel->on(event::complete, &owner, [&] { ends.push_back(now()); });
    }
    context.advance(100.5);
    EXPECT_EQ(ending->position(), 19'100.75);
    stopped->stop();
    context.advance(60'000);

    // In order: the start beyond the end at 0, one round of the hum at 500, and the tune at 20,000
    // - 19,000.25 = 999.75. The stopped channel gives no notice.
    EXPECT_THAT(ends, ElementsAre(0, 500, 999.75));
    EXPECT_EQ(ending->position(), soundLength("tune", module));
    EXPECT_EQ(stopped->position(), 100.5);
    // Each name is traced once, although each sound was started twice.
    EXPECT_THAT(traced, ElementsAre("tune", "hum"));
    EXPECT_FALSE(context.nextDue());
}

TEST_F(SoundTest, AMissingSoundGivesNoChannelAndABrokenOneIsAFault) {
    EXPECT_FALSE(start("nothing"));
    EXPECT_FALSE(startSound("tune")) << "it belongs to another scope";
    EXPECT_EQ(context.faultCount(), 0);
    // The first 99 bytes of a good file make one that is found but cannot be played. That counts
    // as a fault, while a name that is not found does not.
    module.resources().add("sounds/cut.ogg",
                           module.resources().find("sounds/hum.ogg")->substr(0, 99));
    EXPECT_FALSE(start("cut"));
    EXPECT_EQ(context.faultCount(), 1);
}

TEST_F(SoundTest, VolumesMultiplyAndSilenceKeepsItsPlace) {
    SoundCapture capture;
    const Ref<SoundChannel> hum = start("hum", 0, 0.5);
    EXPECT_NEAR(listen(capture), humLevel / 2, 0.005);
    setGlobalVolume(0.5);
    EXPECT_NEAR(listen(capture), humLevel / 4, 0.005);
    // A volume above 1 counts as 1: with the global volume at 0.5 the peak is 0.14 * 1 * 0.5 =
    // 0.07, not seven times as much.
    hum->setVolume(7);
    EXPECT_NEAR(listen(capture), humLevel / 2, 0.005);
    hum->stop();
    EXPECT_EQ(listen(capture), 0);

    // Plays 3000 ms of the tune, the first part of it silenced, and returns the last samples. They
    // can match the undisturbed run only if the tune moves on while it can't be heard.
    const auto lastSamplesOfTune = [&](double silentMs) {
        start("tune");
        setGlobalVolume(0);
        context.advance(silentMs);
        setGlobalVolume(1);
        context.advance(3000 - silentMs);
        stopAllSounds();
        return std::vector(capture.samples().end() - 2000, capture.samples().end());
    };
    const std::vector<float> undisturbed = lastSamplesOfTune(0);
    EXPECT_GT(std::ranges::max(undisturbed), 0.01);
    EXPECT_THAT(lastSamplesOfTune(2000), testing::Pointwise(testing::FloatNear(1e-4), undisturbed));
}

TEST_F(SoundTest, ALoopHasNoGapWhetherItsNoticeIsLateOrEarly) {
    // The notice that starts the next round comes by the clock, while the sound runs by the
    // device; these leads pull the two apart in both directions.
    for (const double lead : {0, 333, -77}) {
        SCOPED_TRACE(lead);
        SoundCapture capture;
        rounds = 0;
        loop("hum", 5);
        capture.setLead(lead);
        // Four rounds of 500 ms are over by now and the fifth is still sounding.
        context.advance(2400);

        // Every period of the tone is like the one before it; two of them are 441 frames.
        const std::vector<float>& heard = capture.samples();
        float worst = 0;
        // 882 samples are 441 frames of two channels, and one period is 44,100 / 200 = 220.5
        // frames. A gap or a jump at a restart would show as a large difference. Silence would
        // pass this test, so the peak is checked after it.
        for (std::size_t i = 4410; i < heard.size(); ++i) {
            worst = std::max(worst, std::abs(heard[i] - heard[i - 882]));
        }
        EXPECT_LT(worst, humLevel / 10);
        EXPECT_NEAR(std::ranges::max(std::span(heard).last(882)), humLevel, 0.01);
        context.advance(100);
        EXPECT_EQ(rounds, 5);
        EXPECT_EQ(listen(capture), 0) << "it was not started again";
    }
    // Fifteen starts, five in each pass, leave only three traces.
    EXPECT_THAT(traced, ElementsAre("hum", "hum", "hum"));
}

TEST_F(SoundTest, AnEffectIsHeardToItsEndOnASlowDevice) {
    SoundCapture capture;
    loop("chirp", 1);
    // The device lags by 150 ms, so when the notice comes and the channel is stopped, the end of
    // the chirp has yet to be heard. The stop must not cut it off.
    capture.setLead(-150);
    context.advance(soundLength("chirp", module));
    EXPECT_EQ(rounds, 1);
    EXPECT_GT(listen(capture), 0.1);
    context.advance(100);
    EXPECT_EQ(listen(capture), 0);
}

TEST_F(SoundTest, ATuneGoesOnAfterALongStall) {
    SoundCapture capture;
    start("tune");
    capture.setLead(2000);
    EXPECT_EQ(listen(capture), 0);
    // The tune is back within the second 100 ms and does not wait until the clock has made up the
    // whole 2000.
    EXPECT_GT(listen(capture), 0.01);
}

TEST_F(SoundTest, StoppingAllOrClearingTheScopeSilencesWithoutNotice) {
    for (const bool clear : {false, true}) {
        SoundCapture capture;
        loop("hum", 9);
        loop("chirp", 9);
        EXPECT_GT(listen(capture), 0.1);
        clear ? module.clear() : stopAllSounds();
        EXPECT_EQ(listen(capture), 0);
        context.advance(5000);
        // The loops count their rounds in the complete handler, so 0 means that neither way of
        // silencing them sent a notice.
        EXPECT_EQ(rounds, 0);
        EXPECT_FALSE(context.nextDue());
    }
    EXPECT_EQ(module.objectCount(), 0u);
}

TEST_F(SoundTest, WithoutASoundCardTheTimingIsTheSame) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    platform.realTime = true;
    loop("hum", 9);
    context.advance(2000);
    // Notices at 500, 1000, 1500 and 2000 ms, just as with a device.
    EXPECT_EQ(rounds, 4);
}

} // namespace
} // namespace tv

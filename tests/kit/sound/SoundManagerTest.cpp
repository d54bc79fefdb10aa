/*
 * Runs short scripts of play and mute calls and judges the captured samples by their loudness over
 * stretches of milliseconds. A script starts on a restarted kit with the capture already running,
 * so 0 ms in a mix is the moment its script begins. Other checks ask the manager itself what is
 * registered, what volume it reports and what it passes on outside.
 */
#include "KitFixture.hpp"
#include "contract/PackageStatics.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/audio/SoundCapture.hpp"

namespace tv::kit {
namespace {

using Samples = std::vector<float>;

// The greatest difference between two mixes over a stretch of time; against nothing, the peak.
float distance(const Samples& a, const Samples& b, int fromMs, int toMs) {
    // There are 44.1 sample pairs in a millisecond, so 100 ms is pair 4410 and index 8820. The
    // cast comes before the doubling, which keeps the index on the first sample of a pair.
    const auto index = [](int ms) { return static_cast<std::size_t>(ms * 44.1) * 2; };
    float greatest = 0;
    // at() throws past the end, so a script has to last at least as long as the latest window read
    // from its mix.
    for (std::size_t i = index(fromMs); i < index(toMs); ++i) {
        greatest = std::max(greatest, std::abs(a.at(i) - (b.empty() ? 0 : b.at(i))));
    }
    return greatest;
}

float peak(const Samples& mix, int fromMs, int toMs) {
    return distance(mix, {}, fromMs, toMs);
}

struct SoundManagerTest : KitFixture {
    Samples mixOf(const std::function<void()>& script) {
        restart();
        SoundCapture capture;
        script();
        return capture.samples();
    }
};

TEST_F(SoundManagerTest, AMutedSoundKeepsItsPlaceInTimeAcrossTheEndOfItsLoop) {
    const Samples plain = mixOf([&] {
        sounds().playSound("rising");
        wait(1900);
    });
    const Samples interrupted = mixOf([&] {
        sounds().playSound("rising");
        wait(300);
        sounds().muteAllMusic();
        // Mutes do not add up: the single unmute at 1400 ms has to lift both.
        sounds().muteAllMusic();
        wait(1100);
        sounds().unMuteAllMusic();
        wait(500);
    });

    // Without this, the last comparison could pass on two silent mixes.
    EXPECT_GT(peak(plain, 1450, 1850), 0.05);
    EXPECT_LT(distance(interrupted, plain, 0, 290), 0.002);
    EXPECT_LT(peak(interrupted, 350, 1390), 0.0001);
    // This allows for a shift of one sample; a millisecond would differ by twice the peak.
    EXPECT_LT(distance(interrupted, plain, 1450, 1850), 0.2 * peak(plain, 1450, 1850));
}

TEST_F(SoundManagerTest, ASoundStartedUnderTheMuteIsSilentFromItsFirstMoment) {
    const Samples mix = mixOf([&] {
        sounds().muteAllMusic();
        sounds().playSound("rising");
        wait(300);
        sounds().unMuteAllMusic();
        wait(200);
        // Both calls fall at 500 ms, so the removal must also stop a sound that has only just been
        // started.
        sounds().playSound("blip");
        sounds().removeAllSounds();
        wait(1500);
    });

    EXPECT_LT(peak(mix, 0, 290), 0.0001);
    EXPECT_GT(peak(mix, 350, 490), 0.05);
    EXPECT_LT(peak(mix, 600, 1950), 0.0001);
}

TEST_F(SoundManagerTest, ANameIsRefusedWhileItIsRegistered) {
    sounds().playSound("blip", false);
    wait(100);
    sounds().playSound("blip", true);
    EXPECT_EQ(soundsStarted, Lines{"blip"});
    wait(200);
    EXPECT_FALSE(sounds().isRegistered("blip")) << "the refused call must not make it loop";
    sounds().playSound("blip", false);
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(soundsStarted, (Lines{"blip", "blip"}));

    sounds().playSound("rising");
    // This call is refused as well, so the sound goes on looping and is still registered 2500 ms
    // later.
    sounds().playSound("rising", false);
    sounds().removeSound("blip");
    wait(2500);
    EXPECT_TRUE(sounds().isRegistered("rising"));

    sounds().playSound("unheardOf");
    EXPECT_FALSE(sounds().isRegistered("unheardOf"));
}

TEST_F(SoundManagerTest, AFadingMuteTakesItsTime) {
    const Samples mix = mixOf([&] {
        SoundManager::configure({.fadeSeconds = 2});
        sounds().playSound("rising");
        wait(200);
        sounds().muteAllMusic();
        wait(1900);
        // At 2100 ms the fade that began at 200 is 1900 ms old and the mix is already quiet, yet
        // the reported volume stays 1 until the 2000 ms are over.
        EXPECT_EQ(sounds().soundVolume(), 1);
        wait(1200);
        EXPECT_EQ(sounds().soundVolume(), 0);
    });

    // This window lies 1000 to 1100 ms into the fade, so the sound must be clearly lower but not
    // gone.
    EXPECT_GT(peak(mix, 1200, 1300), peak(mix, 100, 200) * 0.1);
    EXPECT_LT(peak(mix, 1200, 1300), peak(mix, 100, 200) * 0.5);
    EXPECT_LT(peak(mix, 2300, 3200), 0.0001);
}

TEST_F(SoundManagerTest, OnlyTheOptionsReachBeyondTheModule) {
    PackageStatics hub;
    context().publish(PackageStatics::publishedName, hub);
    sounds().muteAllMusic();
    EXPECT_FALSE(hub.isSoundMuted);
    EXPECT_EQ(playbackMode(), PlaybackMode::Media);

    restart();
    SoundManager::configure({.ambient = true, .tellsHub = true});
    // Configuring alone leaves the playback mode as it was; the mute below switches it.
    EXPECT_EQ(playbackMode(), PlaybackMode::Media);
    sounds().muteAllMusic();
    EXPECT_EQ(playbackMode(), PlaybackMode::Ambient);
    EXPECT_TRUE(sounds().muteStatus()) << "it mutes without a hub too";
}

} // namespace
} // namespace tv::kit

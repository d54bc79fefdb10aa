/*
 * Steps a particle emitter by hand and reads the particles back as children of a layer. One test
 * follows a single particle from birth to death, the other lets a steady stream settle and then
 * clears it.
 */
#include "runtime/display/ParticleEmitter.hpp"
#include "runtime/core/Context.hpp"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct ParticleEmitterTest : testing::Test {
    ParticleEmitter emitterOf(const ParticleOptions& options) {
        ParticleEmitter emitter(
            *layer, [] { return make<Sprite>(); }, options);
        emitter.active = true;
        return emitter;
    }

    Platform platform;
    Context context{platform, {}};
    Ref<Sprite> layer = make<Sprite>();
};

TEST_F(ParticleEmitterTest, AParticleSpeedsAwayGrowsShrinksAndDies) {
    ParticleEmitter emitter = emitterOf(
        {.shortestLife = 6, .longestLife = 6, .acceleration = 1, .growSteps = 4, .shrinkSteps = 4});
    emitter.point = {30, 40};
    // The speed grows by 1 a step, so the distances are 1, 1 + 2, 1 + 2 + 3 and so on. The scale
    // is a quarter of the steps lived or of those left out of 6, whichever is less: at step 3 both
    // give 0.75, at step 4 two are left and give 0.5.
    const std::pair<double, double> distancesAndScales[] = {
        {1, 0.25}, {3, 0.5}, {6, 0.75}, {10, 0.5}, {15, 0.25}};
    for (const auto& [distance, scale] : distancesAndScales) {
        emitter.step();
        // No more particles are born, but the one that exists goes on moving.
        emitter.active = false;
        ASSERT_EQ(layer->numChildren(), 1);
        const DisplayObject& particle = *layer->children()[0];
        EXPECT_NEAR((particle.position() - emitter.point).length(), distance, 1e-9);
        EXPECT_DOUBLE_EQ(particle.scaleX, scale);
    }
    emitter.step();
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(ParticleEmitterTest, AStreamSettlesAtRateTimesLifeUntilItIsCleared) {
    ParticleEmitter emitter = emitterOf({.perStep = 2, .shortestLife = 40, .longestLife = 60});
    // Far more steps than the longest life of 60, so births and deaths balance at about 2 * 50 =
    // 100.
    for (int i = 0; i < 200; ++i) {
        emitter.step();
    }
    EXPECT_NEAR(layer->numChildren(), 100, 10);
    emitter.clear();
    emitter.step();
    // Clearing removes the particles but leaves the emitter active, so the next step makes two.
    EXPECT_EQ(layer->numChildren(), 2);
}

} // namespace
} // namespace tv

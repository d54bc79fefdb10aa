/*
 * Gives layAmbushes a scene to run: a visit with the ambush's own seed and language, a started
 * level, and finishLevel as the play that spring receives.
 */
#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/globesmack/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::globesmack {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(unlockedStore(), {.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel(ambush.levelOf(5));
        ambush.spring(visit, [&] { visit.player.finishLevel(); });
    });
}

} // namespace
} // namespace tv::globesmack

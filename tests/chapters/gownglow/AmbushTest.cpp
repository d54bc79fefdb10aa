#include "tools/monkey/Ambush.hpp"
#include "tests/chapters/gownglow/Visit.hpp"

#include <gtest/gtest.h>

namespace tv::gownglow {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        Visit visit(true, {.seed = ambush.seed, .language = ambush.language()});
        visit.startLevel(ambush.levelOf(6));
        ambush.spring(visit, [&] { visit.player.playBoard(); });
    });
}

} // namespace
} // namespace tv::gownglow

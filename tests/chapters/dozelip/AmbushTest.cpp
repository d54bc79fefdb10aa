/*
 * Lets a good player run through the endless game with all slots open while each ambush, with its
 * own seed and language, hands the visit over to a monkey.
 */
#include "tools/monkey/Ambush.hpp"
#include "Visit.hpp"

#include <gtest/gtest.h>

namespace tv::dozelip {
namespace {

TEST(Ambush, AMonkeyMayTakeOverFromAGoodPlayerAtAnyMoment) {
    monkey::layAmbushes([](monkey::Ambush& ambush) {
        const SavedGame saved(endless);
        Visit visit(saved, static_cast<int>(ambush.seed), ambush.language());
        visit.begin(ambush.levelOf(endless));
        ambush.spring(visit, [&] { Player(visit).play(); });
    });
}

} // namespace
} // namespace tv::dozelip

/*
 * Opens the chapter at a chosen number of unlocked levels and gives the tests short ways to start,
 * lose or watch a level. Park builds on Visit: it starts its level first, and only then looks up
 * the clip that man() and girl() search.
 */
#include "tests/chapters/splitsy/Visit.hpp"

#include "tests/chapters/splitsy/Player.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tv::splitsy {

Visit::Visit(int openLevels, DriverOptions options) : ChapterVisit("splitsy", "1272", options) {
    open(gridPosition, levelsOpen(openLevels, 3));
}

void Visit::startLevel(int level) {
    tap(sees("start_btn") ? "start_btn" : "levelSelect_btn");
    tap("level_" + std::to_string(level));
}

void Visit::loseByLust() {
    Player idler(*this);
    idler.idle = true;
    if (idler.playLevel()) {
        throw std::runtime_error("the level was won");
    }
    wait(1000); // The buttons fade in.
}

Park::Park(int park) {
    visit.startLevel(park);
    level = &visit.clip("lvl_mc");
}

MovieClip& Park::man(int couple) const {
    return *level->find<MovieClip>("boy" + std::to_string(couple) + "_mc");
}

MovieClip& Park::girl(int couple) const {
    return *level->find<MovieClip>("girl" + std::to_string(couple) + "_mc");
}

std::string Park::heart(int couple) {
    return "boy" + std::to_string(couple) + "_mc.bar_mc.heartMc";
}

// A failed ASSERT returns from this function alone, so the calling test carries on after the
// failure is recorded.
void Park::stepUntil(const std::function<bool()>& done) {
    for (int tick = 0; !done(); ++tick) {
        ASSERT_LT(tick, 2000);
        visit.step();
    }
}

} // namespace tv::splitsy

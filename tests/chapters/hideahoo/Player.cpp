/*
 * Follows the hidden one by eye. playLevel() waits for the intro, lets watchShuffle() track the
 * box through the swaps until the guess opens, then picks by style and taps. Boxes go by their
 * index on the ring, "a" being 0; during the guess their names end in "_mc".
 */
#include "Player.hpp"

#include "runtime/core/Random.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <cmath>
#include <map>
#include <set>

namespace tv::test {
namespace {

const std::string boxNames = "abcdef";

std::string boxName(int index) {
    return std::string(1, boxNames.at(static_cast<std::size_t>(index)));
}

} // namespace

int Player::boxCount() {
    int count = 0;
    // Levels differ in their number of boxes, so this counts up to the first name that is not on
    // the stage.
    while (count < 6 && driver_.find(boxName(count)) != nullptr) {
        ++count;
    }
    return count;
}

int Player::nearestBox(Point point) {
    int nearest = 0;
    double best = 1e9;
    for (int i = 0; i < boxCount(); ++i) {
        const Point place = driver_.object(boxName(i)).localToStage({0, 0});
        const double distance = std::hypot(place.x - point.x, place.y - point.y);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// A pair of boxes that set off, or set off again, is a swap.
int Player::watchShuffle(double glanceMs) {
    // The hider has to be in sight when this begins. Its last place before it vanishes tells which
    // box it went into.
    Point hidingPlace;
    while (driver_.sees("hider")) {
        hidingPlace = driver_.object("hider").localToStage({0, 0});
        driver_.step();
    }
    driver_.until("level_mc", 2000);
    int star = nearestBox(hidingPlace);
    std::set<int> moving;
    std::map<int, int> progress;
    while (!driver_.sees("a_mc")) {
        std::set<int> now;
        std::map<int, int> nowProgress;
        bool restarted = false;
        for (int i = 0; i < boxCount(); ++i) {
            MovieClip& box = driver_.clip(boxName(i));
            if (box.currentFrame() == 2) {
                now.insert(i);
                nowProgress[i] = box.clip("mc").currentFrame();
                // A frame lower than at the last look means the same box has started over, which
                // tells a repeated swap of one pair from a swap still running.
                restarted = restarted || (progress.contains(i) && nowProgress[i] < progress[i]);
            }
        }
        if (now.size() == 2 && (now != moving || restarted) && now.contains(star)) {
            // The star passes to the other index of the pair: at 2, with 0 and 2 moving, it
            // becomes 0.
            star = *now.begin() == star ? *now.rbegin() : *now.begin();
        }
        moving = now;
        progress = nowProgress;
        if (glanceMs > 0) {
            // A swap that starts and ends between two glances is missed, and the star is then
            // followed wrongly.
            driver_.wait(glanceMs);
        } else {
            driver_.step();
        }
    }
    return star;
}

int Player::playLevel(const Options& options) {
    driver_.until("level_anim", 5000);
    const int star = watchShuffle(options.glanceMs);
    if (options.style == Style::Idle) {
        // Outlasts the guess, which is lost soon after 24 seconds.
        driver_.wait(25000);
        return -1;
    }
    int count = 0;
    while (count < 6 && driver_.find(boxName(count) + "_mc") != nullptr) {
        ++count;
    }
    // The wrong pick is the next box round the ring: with four boxes, a star at 3 gives 0.
    const int pick = options.style == Style::Random  ? randomInt(0, count - 1)
                     : options.style == Style::Wrong ? (star + 1) % count
                                                     : star;
    driver_.wait(options.reactionMs + options.thinkMs);
    driver_.tap(boxName(pick) + "_mc");
    return pick;
}

void Player::playToEnd(const Options& options) {
    playLevel(options);
    // A win shows playAgain and a loss playAgain_btn, so either one ends the wait.
    driver_.waitFor([this] { return driver_.sees("playAgain") || driver_.sees("playAgain_btn"); },
                    8000);
}

} // namespace tv::test

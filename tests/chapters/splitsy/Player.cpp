/*
 * Plays a level tick by tick through the driver. Each turn reads the screen into a Sight, queues
 * it and acts on the oldest one in the queue, so that decisions trail the screen by the lag. At
 * most one press is held between turns and hold_ tells which, so let() has to end it before
 * another begins. playLevel starts with an empty queue, while playWhile goes on with the sights
 * and the hold that are there.
 */
#include "tests/chapters/splitsy/Player.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace tv::splitsy {
namespace {

// Turns the lag into whole ticks: 300 ms / 41.67 ms is 7.2, which rounds to 7.
constexpr double tickMs = 1000.0 / 24;
constexpr int lookingAway = 3;
constexpr int tutorialFirstPage = 2;
constexpr int tutorialDogPage = 5;

} // namespace

Player::Sight Player::look() {
    Sight sight;
    for (int couple = 1; couple <= 3; ++couple) {
        const std::string girl = "girl" + std::to_string(couple) + "_mc";
        const std::string heart = "boy" + std::to_string(couple) + "_mc.bar_mc.heartMc";
        // The clips are looked up only once both are known to show, as && stops at the first
        // false.
        const bool safe = driver_.sees(girl) && driver_.sees(heart) &&
                          driver_.clip(girl).currentFrame() == lookingAway &&
                          !driver_.sees(girl + ".exclamation_mc");
        sight.safe.push_back(safe);
    }
    if (driver_.sees("lustMeter_mc.meterMc")) {
        // Frame 1 is an empty meter, so frame 71 reads as 70, the default at which the dog goes.
        sight.lust = driver_.clip("lustMeter_mc.meterMc").currentFrame() - 1;
    }
    return sight;
}

void Player::let() {
    if (hold_ != Hold::None) {
        driver_.release();
        hold_ = Hold::None;
    }
}

// The first level's tutorial asks for a press on a man, then Next, then the dark heart.
bool Player::followTutorial() {
    // Goes by the screen as it is now, not by the delayed sight. True keeps act() out of this
    // tick, even when nothing was tapped.
    if (!driver_.sees("pop1.txt")) {
        return false;
    }
    const int page = driver_.clip("popupMc").currentFrame();
    if (page == tutorialFirstPage && driver_.sees("boy3_mc.bar_mc.heartMc")) {
        driver_.press("boy3_mc.bar_mc.heartMc");
        driver_.release();
    } else if (driver_.sees("nextBtn2")) {
        driver_.tap("nextBtn2");
    } else if (page == tutorialDogPage) {
        driver_.tap("lustMeter_mc.heartMc");
    }
    return true;
}

void Player::act(const Sight& sight) {
    if (holdsRegardless) {
        // A catch lets him sit again until the heart is pressed anew, so this player presses
        // again every half second.
        if (ticksPlayed % 12 == 0) {
            let();
        }
        for (int couple = 1; couple <= 3 && hold_ == Hold::None; ++couple) {
            const std::string heart = "boy" + std::to_string(couple) + "_mc.bar_mc.heartMc";
            if (driver_.canTouch(heart)) {
                driver_.press(heart);
                hold_ = Hold::Man;
            }
        }
        return;
    }
    // The gap between sendDogAt and dogDoneAt keeps the dog out from 70 down to 4 by default, and
    // no man is pressed meanwhile.
    if (hold_ == Hold::Dog) {
        if (sight.lust <= dogDoneAt) {
            let();
        }
        return;
    }
    if (sight.lust >= sendDogAt) {
        let();
        driver_.press("lustMeter_mc.heartMc");
        hold_ = Hold::Dog;
        return;
    }
    if (sight.lust < holdsFrom) {
        return;
    }
    // Couples count from 1 and the sights from 0.
    if (hold_ == Hold::Man && !sight.safe.at(man_ - 1)) {
        let();
    }
    for (int couple = 1; couple <= 3 && hold_ == Hold::None; ++couple) {
        const std::string heart = "boy" + std::to_string(couple) + "_mc.bar_mc.heartMc";
        const bool chosen = onlyCouple == 0 || onlyCouple == couple;
        if (chosen && sight.safe.at(couple - 1) && driver_.canTouch(heart)) {
            driver_.press(heart);
            hold_ = Hold::Man;
            man_ = couple;
        }
    }
}

void Player::turn(std::size_t lagTicks) {
    seen_.push_back(look());
    topLust = std::max(topLust, seen_.back().lust);
    // With a lag of 7 the first action comes on the eighth turn, and from then on one sight leaves
    // for each that enters. With no lag it acts on the sight just taken.
    if (seen_.size() > lagTicks) {
        if (!followTutorial() && !idle) {
            act(seen_.front());
        }
        seen_.pop_front();
    }
    driver_.step();
}

bool Player::playLevel() {
    const auto lagTicks = static_cast<std::size_t>(std::lround(lagMs_ / tickMs));
    seen_.clear();
    hold_ = Hold::None;
    topLust = 0;
    // Gives up after 4800 ticks, 200 seconds at 24 a second.
    for (ticksPlayed = 0; ticksPlayed < 24 * 200; ++ticksPlayed) {
        if (driver_.sees("levelWin")) {
            let();
            return true;
        }
        if (driver_.sees("levelLose")) {
            let();
            return false;
        }
        turn(lagTicks);
    }
    throw std::runtime_error("the level did not end");
}

void Player::playWhile(const std::function<bool()>& going) {
    const auto lagTicks = static_cast<std::size_t>(std::lround(lagMs_ / tickMs));
    for (int tick = 0; going(); ++tick) {
        if (tick == 24 * 200 || driver_.sees("levelWin") || driver_.sees("levelLose")) {
            throw std::runtime_error("the level ended first");
        }
        turn(lagTicks);
    }
    let();
}

} // namespace tv::splitsy

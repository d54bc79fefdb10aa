/*
 * Plays by polling: play() looks at the screen every 50 ms, queues what it would tap with the time
 * of the look, and acts on a sight once it is reactionMs old. look() turns the visible clips into
 * the name of a target, and act() holds a new target back for a random reading time before it
 * taps. begin() has to come first, as play() does not press the start button.
 */
#include "tests/chapters/hedgewink/Player.hpp"

#include "runtime/time/Timer.hpp"

#include <array>
#include <string>
#include <utility>

namespace tv::hedgewink {
namespace {

constexpr double lookEveryMs = 50;
constexpr double mostMs = 200000;
constexpr int winFrame = 21;

// What each riddle on its sign asks for, and a wrong thing of the same scene.
struct Riddle {
    std::string_view popup;
    std::string_view right;
    std::string_view wrong;
};
constexpr std::array<Riddle, 7> riddles{{
    {"first_pop", "dogBtn", "mcBicycle"},
    {"second_pop", "showerBtn", "mcGirl"},
    {"third_pop", "catBtn", "mcGirl"},
    {"ratpop_mc", "ratBtn", "mcMomDoor"},
    {"fourth_pop", "alarmBtn", "mcGirl"},
    {"fifth_pop", "moverBtn", "mcBoyRuns"},
    {"sixth_pop", "dadBtn", "mcGirl"},
}};

} // namespace

Player::Player(Driver& driver) : driver_(driver) {}

// The right thing to tap now, as the screen shows it; empty while there is none.
std::string Player::look() {
    for (const Riddle& riddle : riddles) {
        if (driver_.sees(riddle.popup)) {
            return std::string(style == Style::Guesses ? riddle.wrong : riddle.right);
        }
    }
    if (driver_.sees("glowMc")) {
        return style == Style::Guesses ? "mcGirl" : "dadBtn";
    }
    if (driver_.sees("seventh_pop")) {
        if (style == Style::Guesses) {
            return "mcGirl";
        }
        return driver_.canTouch("newspaperBtn") ? "newspaperBtn" : "manholeBtn";
    }
    return {};
}

void Player::act(const std::string& target) {
    // A change of target, also to or from none, draws a new deadline. The same target seen again
    // keeps the old one, or the tap would be put off at each look.
    if (target != lastTarget_) {
        lastTarget_ = target;
        readUntil_ = now() + std::uniform_real_distribution<double>(0, readingMs)(random_);
    }
    // The target comes from an old sight, so whether it can be touched is asked for this moment.
    if (target.empty() || now() < readUntil_ || !driver_.canTouch(target)) {
        return;
    }
    driver_.tap(target);
}

void Player::begin() {
    driver_.until("start_btn", 5000);
    driver_.tap("start_btn");
}

bool Player::play(const std::function<bool()>& stopWhen) {
    sights_.clear();
    lastTarget_.clear();
    const double end = now() + mostMs;
    while (now() < end) {
        if (stopWhen && stopWhen()) {
            return false;
        }
        if (driver_.sees("PlayagnBtn")) {
            return driver_.clip("game_mc").currentFrame() == winFrame;
        }
        if (driver_.sees("timer.time_txt")) {
            secondsLeft = std::stoi(driver_.textOf("timer.time_txt"));
        }
        sights_.push_back({now(), look()});
        // Leaves in front the newest sight that is at least reactionMs old. At 300 ms, sights aged
        // 350 and 300 lose the first, while 300 and 250 stay.
        while (sights_.size() > 1 && sights_[1].time <= now() - reactionMs) {
            sights_.pop_front();
        }
        if (style != Style::Idles && sights_.front().time <= now() - reactionMs) {
            act(sights_.front().target);
        }
        driver_.wait(lookEveryMs);
    }
    return false;
}

} // namespace tv::hedgewink

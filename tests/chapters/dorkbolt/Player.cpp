/*
 * Plays by looking at the stage once a frame, queueing each look, and answering it only when it is
 * 300 ms old. playUntil() runs that loop: look() gathers a Sight, act() answers the first thing in
 * it that applies, and steer() chooses a lane. After a touch, rest() sets busyUntil_, and sights
 * that fall due before then are dropped unanswered.
 */
#include "tests/chapters/dorkbolt/Player.hpp"

#include <algorithm>

namespace tv::dorkbolt {
namespace {

constexpr double reactionMs = 300;
constexpr double patienceMs = 180000;

// Where she saw a creep, he has since come about 130 units nearer.
constexpr double passedX = 210;
// A creep nearer than this in the middle lane bars the way between the outer lanes.
constexpr double tooNearX = 340;
// Creeps farther off than this are ignored, whether she dodges or rams.
constexpr double alarmX = 640;

} // namespace

int laneAt(double y) {
    return y < 440 ? 0 : y < 600 ? 1 : 2;
}

bool Player::playUntil(std::string_view name) {
    return playUntil([&] { return driver_.sees(name); });
}

bool Player::playUntil(const std::function<bool()>& condition) {
    // Sights left from an earlier call would be answered as if they were recent. Starting empty
    // also means that nothing is touched for the first 300 ms.
    sights_.clear();
    const double deadline = now() + patienceMs;
    while (!condition()) {
        // The condition is tested before this, so an end screen that was waited for counts as
        // success even though the game is gone.
        if (now() > deadline || !driver_.sees("game_mc")) {
            return false;
        }
        sights_.push_back(look());
        if (now() - sights_.front().time >= reactionMs) {
            if (now() >= busyUntil_) {
                act(sights_.front());
            }
            sights_.pop_front();
        }
        driver_.step();
        if (watch) {
            watch();
        }
    }
    return true;
}

Player::Sight Player::look() {
    Sight sight{.time = now()};
    for (DisplayObject* object : driver_.visibleObjects()) {
        const std::string& name = object->name;
        const bool isBubble = name == "myHeart" || name == "tut_Heart";
        if (name.starts_with("enemy") && name != "enemy_mc") {
            sight.creeps.push_back(object->position());
        } else if (name == "tut_Next" ||
                   (isBubble && kisses && object->asClip()->currentFrame() == 10)) {
            sight.button = object->stageBounds().center();
        }
        sight.swipeCard |= name == "txt_3" && object->path().ends_with("tutorial.txt_3");
        sight.pushAway |= name == "geekBar";
        sight.street |= name == "plyr1";
    }
    return sight;
}

void Player::act(const Sight& sight) {
    if (sight.button) {
        driver_.tap(*sight.button);
        rest(600);
    } else if (sight.swipeCard) {
        swipe(-80);
        rest(600);
    } else if (sight.pushAway) {
        if (pushes || driver_.sees("geek_Tuto")) {
            driver_.tap(Point{512, 500});
            rest(200);
        }
    } else if (sight.street && running != Running::Straight && driver_.sees("plyr1")) {
        // The sight is old, so plyr1 must be on the stage now as well: steer() reads her present
        // lane from it.
        steer(sight.creeps);
    }
}

void Player::steer(const std::vector<Point>& creeps) {
    // An empty lane counts as 2000, farther than the alarm distance, so it wins over any lane with
    // a creep close by.
    std::array<double, 3> nearest{2000, 2000, 2000};
    for (const Point& creep : creeps) {
        if (creep.x > passedX) {
            nearest[laneAt(creep.y)] = std::min(nearest[laneAt(creep.y)], creep.x);
        }
    }
    const int lane = laneAt(driver_.object("plyr1").y);
    int best = lane;
    if (running == Running::Ram) {
        if (const auto first = std::ranges::min_element(nearest); *first < alarmX) {
            best = static_cast<int>(first - nearest.begin());
        }
    } else if (nearest[lane] < alarmX) {
        // From lane 0 with creeps at 500, 300 and 900, lane 2 is the clearest but is barred, as
        // 300 is below 340, and lane 1 is worse, so she stays. With 400 in the middle she would
        // head for lane 2. Equal distances never make her move.
        for (int next = 0; next < 3; ++next) {
            const bool blocked = std::abs(next - lane) == 2 && nearest[1] < tooNearX;
            if (!blocked && nearest[next] > nearest[best]) {
                best = next;
            }
        }
    }
    if (best != lane) {
        swipe(best > lane ? 80 : -80);
        rest(160);
    }
}

void Player::swipe(double travel) {
    driver_.press(Point{300, 620});
    driver_.release(Point{300, 620 + travel});
}

} // namespace tv::dorkbolt

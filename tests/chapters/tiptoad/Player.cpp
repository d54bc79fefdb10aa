/*
 * Plays a room as someone would who sees everything a little late. On each step playUntil takes a
 * Sight with look, passes those older than reactionMs to learn, and has mayWalk judge the latest
 * of them against the couple's present place. What learn gathers about shadows and watchers lasts
 * for one run, and hold turns the verdict into a touch. Places are indices into carpet_, one for
 * each unit along the path.
 */
#include "tests/chapters/tiptoad/Player.hpp"

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "runtime/timeline/MovieClip.hpp"
#include "runtime/xml/XmlNode.hpp"
#include "tests/support/Files.hpp"

#include <cmath>

namespace tv::tiptoad {
namespace {

// Units along the carpet between the places where it checks a shadow.
constexpr int sampleStep = 6;
// How soon after a watcher looked away it still dares to cross their shadow.
constexpr double justNowMs = 600;
// How far ahead it minds the way, beyond its own stride in the time it takes to stop.
constexpr double marginUnits = 8;
constexpr double reactSeconds = 0.15;
constexpr double pressAgainMs = 500;
const Point rightHalf{820, 400};

// Reads the corners of the level's path from the clip file and sets a point at each whole unit
// between them. A side from (0, 0) to (3, 0) adds (1, 0), (2, 0) and (3, 0) to the starting point,
// so the size less one is the length in units. A side whose length rounds to 0 adds nothing, which
// also keeps it out of the division. The path needs at least one corner, as front() is read
// unasked.
std::vector<Point> carpetOf(int level) {
    const XmlNode rooms =
        XmlNode::parse(test::contentsOf(test::sourcePath("chapters/tiptoad/clips/rooms.xml")));
    std::vector<Point> corners;
    for (const XmlNode& clip : rooms.children("clip")) {
        if (clip.attribute("id") == "PathMc") {
            for (const XmlNode& point : clip.child("frame", level).children("area")) {
                corners.push_back(
                    {std::stod(point.attribute("x")), std::stod(point.attribute("y"))});
            }
        }
    }
    std::vector<Point> carpet{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Point step = corners[i] - corners[i - 1];
        const double length = step.length();
        for (int unit = 1; unit <= static_cast<int>(std::round(length)); ++unit) {
            carpet.push_back(corners[i - 1] + step * (unit / length));
        }
    }
    return carpet;
}

bool isDanger(const std::string& pose) {
    return pose == "alert" || pose == "look" || pose == "caught";
}

// Both ends count, with fractions cut off: from 100 to 115.95 checks units 100 to 115. Units
// outside the zone are passed over, so callers may look beyond either end of the carpet.
bool covers(const std::vector<bool>& zone, double from, double to) {
    for (int i = std::max(0, static_cast<int>(from)); i <= static_cast<int>(to); ++i) {
        if (i < std::ssize(zone) && zone[static_cast<std::size_t>(i)]) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Player::playLevel(int level) {
    playUntil(level, {});
    return driver_.sees("playAgain_btn");
}

bool Player::playUntil(int level, const std::function<bool()>& condition) {
    level_ = level;
    carpet_ = carpetOf(level);
    // SPEEDS holds the seconds that the whole path takes: 1060 units in 20 seconds would give 53
    // units a second.
    speed_ = static_cast<double>(carpet_.size() - 1) / TPD_GameConstants::SPEEDS.at(level);
    seen_.clear();
    zones_.clear();
    lookedAway_.clear();
    lastPose_.clear();
    leftCarpet_.clear();
    walking_ = false;
    double lastPress = 0;
    std::optional<Sight> acting;
    while (!driver_.sees("btn_levelSelect")) {
        if (condition && condition()) {
            return true;
        }
        seen_.push_back(look());
        const double now = seen_.back().time;
        // With a reaction of 300 ms, a sight from 1000 is first used at 1300. Sights are learned
        // in order and the newest one old enough is acted on; until there is one, the careful
        // player stands still. The check for empty matters at a reaction of 0, when even the sight
        // just taken is used up.
        while (!seen_.empty() && seen_.front().time <= now - reactionMs) {
            learn(seen_.front());
            acting = seen_.front();
            seen_.pop_front();
        }
        if (style == Style::Reckless && now - lastPress > pressAgainMs) {
            // The finger must be lifted first, because hold(true) sends nothing while it is
            // already down.
            hold(false);
            hold(true);
            lastPress = now;
        } else if (style == Style::Careful && acting) {
            hold(mayWalk(*acting, progress()));
        }
        driver_.step();
    }
    hold(false);
    return false;
}

Player::Sight Player::look() const {
    Sight sight{.time = now()};
    for (int id = 0; id < TPD_GameConstants::CHAR_COUNT.at(level_); ++id) {
        auto* watcher = dynamic_cast<MovieClip*>(driver_.find("char_" + std::to_string(id)));
        // A watcher who is not on show gets no pose, so mayWalk does not consider them in this
        // sight.
        if (watcher == nullptr) {
            continue;
        }
        sight.poses[id] = std::string(watcher->currentLabel());
        const DisplayObject* shadow = driver_.find("hit_" + std::to_string(id));
        if (shadow != nullptr) {
            std::vector<bool>& covered = sight.shadows[id];
            covered.assign(carpet_.size(), false);
            for (std::size_t unit = 0; unit < carpet_.size(); unit += sampleStep) {
                if (shadow->hitTestShape(carpet_[unit])) {
                    const std::size_t last = std::min(carpet_.size() - 1, unit + sampleStep);
                    // A hit marks the units up to the samples on both sides: one at 12 marks 6 to
                    // 18. The shadow is thus taken as too wide rather than too narrow. Near the
                    // start the lower end stays at 0, since the unsigned subtraction would wrap.
                    for (std::size_t i = unit >= sampleStep ? unit - sampleStep : 0; i <= last;
                         ++i) {
                        covered[i] = true;
                    }
                }
            }
        }
    }
    return sight;
}

void Player::learn(const Sight& sight) {
    for (const auto& [id, pose] : sight.poses) {
        const auto shadow = sight.shadows.find(id);
        const bool onCarpet = shadow != sight.shadows.end() &&
                              covers(shadow->second, 0, static_cast<double>(carpet_.size()));
        if (shadow != sight.shadows.end()) {
            std::vector<bool>& zone = zones_[id];
            zone.resize(carpet_.size(), false);
            for (std::size_t i = 0; i < zone.size(); ++i) {
                // A zone only grows during a run, so it comes to hold the whole sweep of a shadow
                // that moves.
                zone[i] = zone[i] || shadow->second[i];
            }
        }
        // This refers into lastPose_, so the comparisons below must come before the assignments
        // that overwrite it.
        const std::string& before = lastPose_[id];
        // A watcher without a label is followed by the shadow alone, and "onCarpet" or "off" is
        // kept in place of a pose.
        if (pose.empty()) {
            if (!onCarpet && before == "onCarpet") {
                leftCarpet_[id] = sight.time;
            }
            lastPose_[id] = onCarpet ? "onCarpet" : "off";
        } else {
            if ((before == "look" || before == "caught") && pose == "default") {
                lookedAway_[id] = sight.time;
            }
            lastPose_[id] = pose;
        }
    }
}

bool Player::mayWalk(const Sight& sight, double at) const {
    // At 53 units a second this looks 7.95 + 8 units ahead, so from 100 it minds the carpet up to
    // 115.
    const double ahead = at + speed_ * reactSeconds + marginUnits;
    for (const auto& [id, pose] : sight.poses) {
        const auto zone = zones_.find(id);
        const bool known = zone != zones_.end();
        if (known && covers(zone->second, at, at)) {
            continue; // Never stand still in a shadow.
        }
        const bool entering = known && covers(zone->second, at, ahead);
        // Without a pose to go by, the way is barred if the shadow lay on it in this sight, or if
        // it belongs to the shadow's zone and the shadow did not leave the carpet within the last
        // 600 ms.
        if (pose.empty()) {
            const auto left = leftCarpet_.find(id);
            const bool leftJustNow =
                left != leftCarpet_.end() && sight.time - left->second <= justNowMs;
            const auto shadow = sight.shadows.find(id);
            if ((shadow != sight.shadows.end() && covers(shadow->second, at, ahead)) ||
                (entering && !leftJustNow)) {
                return false;
            }
            continue;
        }
        // No shadow of this watcher has been seen yet, so nobody can tell where it will fall; any
        // dangerous pose stops the couple.
        if (!known) {
            if (isDanger(pose)) {
                return false;
            }
            continue;
        }
        if (entering) {
            const auto away = lookedAway_.find(id);
            const bool awayJustNow =
                away != lookedAway_.end() && sight.time - away->second <= justNowMs;
            // A calm pose is not enough to enter a zone, as the watcher may turn during the
            // crossing. Both times come from sights, so the reaction delay does not eat into the
            // 600 ms.
            if (isDanger(pose) || !awayJustNow) {
                return false;
            }
        }
    }
    return true;
}

// Where the couple stand, in units along the carpet.
double Player::progress() const {
    const DisplayObject& couple = driver_.object("couple");
    // The feet are brought to stage coordinates to be measured against the carpet's points.
    const Point feet = couple.parent()->localToStage(couple.position());
    std::size_t nearest = 0;
    double best = INFINITY;
    for (std::size_t i = 0; i < carpet_.size(); ++i) {
        const double distance = (carpet_[i] - feet).length();
        // Being strict, this keeps the earlier unit when two are equally near.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return static_cast<double>(nearest);
}

// Sends a touch just when the wish changes, so it can be called on each step. walking_ has to
// agree with the finger, or a press or release would be left out.
void Player::hold(bool walking) {
    if (walking && !walking_) {
        driver_.press(rightHalf);
    } else if (!walking && walking_) {
        driver_.release(rightHalf);
    }
    walking_ = walking;
}

} // namespace tv::tiptoad

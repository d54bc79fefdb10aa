/*
 * Plays a level by polling the display list. Each turn of playToEnd reads the clock, answers a
 * prompt if one is up, and otherwise lists the feelings in sight, learns from a mix, and lets
 * choose pick a target. tapAfter then waits out the reaction time and taps only if the target
 * still shows. What a pair makes is kept in mixes_ from one ride, and one level, to the next, so
 * later choices rest on earlier sights.
 */
#include "Player.hpp"

#include "runtime/timeline/MovieClip.hpp"

namespace tv::test {
namespace {

constexpr int flasks = 4;

std::string indexed(std::string_view name, int i) {
    return std::string(name) + std::to_string(i);
}

} // namespace

const Sprite* Player::holderOf(int i) const {
    const auto* path = dynamic_cast<const Sprite*>(driver_.find("emoticonPath"));
    return path == nullptr ? nullptr : path->find<Sprite>(indexed("holder_", i));
}

// Drawn, with everything around it.
static bool shown(const DisplayObject& object) {
    for (const DisplayObject* up = &object; up != nullptr; up = up->parent()) {
        if (!up->visible) {
            return false;
        }
    }
    return true;
}

// The prompt on show, by the page of its card.
static int promptOn(const DisplayObject& button) {
    // Starts at the parent, so the button itself is never taken for the card even if it is a
    // MovieClip. The nearest MovieClip above it decides; 0 means there is none.
    for (const DisplayObject* up = button.parent(); up != nullptr; up = up->parent()) {
        if (const auto* card = dynamic_cast<const MovieClip*>(up); card != nullptr) {
            return card->currentFrame();
        }
    }
    return 0;
}

bool Player::atEnd() const {
    return driver_.find("playAgain_btn") != nullptr;
}

bool Player::won() const {
    return driver_.find("flask_mc") != nullptr;
}

int Player::need(int type) const {
    for (int i = 0; i < flasks; ++i) {
        MovieClip& bottle = driver_.clip(indexed("bottle_", i));
        // Types count from 0 and frames from 1, so a bottle on frame 3 wants type 2.
        if (bottle.currentFrame() - 1 != type) {
            continue;
        }
        const MovieClip& flask = bottle.clip("flask");
        // A tap fills a fixed share; what is left, in frames, is read off the liquid.
        const double left = flask.totalFrames() - flask.currentFrame();
        // Rounds a part share up to a whole tap. With 100 frames, frame 1 leaves 99 and needs 4
        // taps, frame 50 leaves 50 and needs 3, frame 76 leaves 24 and needs 1, and frame 100
        // needs none.
        return left <= 0 ? 0 : 1 + static_cast<int>(left * 4 / flask.totalFrames());
    }
    return 0;
}

bool Player::wants(int type) const {
    return need(type) > 0;
}

// Goes through the holders in order, so bases come before the mix, which is whatever holder 2
// shows. A missing holder ends the search with what was found so far.
std::vector<Player::Feeling> Player::feelingsInSight() const {
    std::vector<Feeling> seen;
    for (int i = 0; i < 3; ++i) {
        const Sprite* holder = holderOf(i);
        if (holder == nullptr) {
            return seen;
        }
        for (const Ref<DisplayObject>& child : holder->children()) {
            const auto* drawing = dynamic_cast<const Sprite*>(child.get());
            if (!child->visible || drawing == nullptr || drawing->numChildren() == 0) {
                continue;
            }
            const auto* face = dynamic_cast<const MovieClip*>(drawing->children()[0].get());
            if (face != nullptr) {
                seen.push_back({child.get(), face->currentFrame() - 1, i == 2});
            }
        }
    }
    return seen;
}

DisplayObject* Player::choose(const std::vector<Feeling>& feelings, const Options& options) {
    std::vector<const Feeling*> bases;
    for (const Feeling& feeling : feelings) {
        // A mix in sight settles the matter alone: the bases listed before it are dropped, and any
        // style but Attentive gets nothing.
        if (feeling.isMix) {
            return wants(feeling.type) && options.style == Style::Attentive ? feeling.object
                                                                            : nullptr;
        }
        bases.push_back(&feeling);
    }
    if (bases.empty()) {
        return nullptr;
    }
    if (options.style == Style::Hasty) {
        return bases.front()->object;
    }
    // A pair rides alone once one of them is caught; with both out, the mix may yet come.
    if (bases.size() == 2) {
        const auto pair = std::make_pair(bases[0]->type, bases[1]->type);
        const auto known = mixes_.find(pair);
        if (known == mixes_.end()) {
            // An unknown pair is left to ride, since only the sight of its mix can teach playToEnd
            // what it makes.
            return nullptr;
        }
        const int mixNeed = need(known->second);
        // A tie goes to the mix: if it needs 2 taps and the bases 2 and 1, the player waits. If it
        // needs 1 and a base needs 3, the base is tapped now.
        const bool mixFirst =
            mixNeed > 0 && mixNeed >= std::max(need(pair.first), need(pair.second));
        const bool eitherWanted = wants(pair.first) || wants(pair.second);
        if (mixFirst || !eitherWanted) {
            return nullptr;
        }
    }
    for (const Feeling* base : bases) {
        if (wants(base->type)) {
            return base->object;
        }
    }
    return nullptr;
}

void Player::tapAfter(DisplayObject* object, double ms) {
    // The wait runs the game, which may remove or hide the object, so it is held weakly and
    // checked again before the tap.
    Weak<DisplayObject> target(object);
    driver_.wait(ms);
    if (target.live() != nullptr && shown(*target)) {
        // Where it is drawn: a finger lands there whether or not the game takes it.
        driver_.tap(target->localToStage({0, 0}));
    }
}

// Only the waits made here count towards mostMs, and the last of them may run past it.
void Player::playToEnd(const Options& options, double mostMs) {
    std::uniform_real_distribution<double> jitter(0, 80);
    const double end = mostMs;
    double spent = 0;
    while (!atEnd() && spent < end) {
        if (driver_.find("timer_txt") != nullptr) {
            const std::string clock = driver_.textOf("timer_txt");
            // Reads minutes and seconds at fixed places: "02:30" gives 2 * 60 + 30 = 150.
            secondsLeft_ = std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
        }
        const double late = options.reactionMs + jitter(dice_);
        if (DisplayObject* button = driver_.find("PlayagnBtn"); button != nullptr) {
            // The goal and the clock ask for nothing but the button; the others name a feeling.
            const int prompt = promptOn(*button);
            const std::vector<Feeling> feelings = feelingsInSight();
            // The hasty choice takes the first base in sight, whether or not a flask wants it. It
            // gives null for a mix, so prompt 4 picks the mix in the loop below. With nothing
            // chosen, the button gets the tap.
            DisplayObject* asked = prompt == 1 || prompt == 5 || options.style == Style::Idle
                                       ? nullptr
                                       : choose(feelings, {.style = Style::Hasty});
            for (const Feeling& feeling : feelings) {
                if (feeling.isMix && prompt == 4) {
                    asked = feeling.object;
                }
            }
            tapAfter(asked != nullptr ? asked : button, late);
            spent += late;
            continue;
        }
        const std::vector<Feeling> feelings = feelingsInSight();
        for (const Feeling& mix : feelings) {
            if (mix.isMix) {
                std::vector<int> bases;
                for (int i = 0; i < 2; ++i) {
                    // holderOf cannot be null here: a mix is listed only after all three holders
                    // were found, and no time has passed since. Visibility is not tested, so bases
                    // hidden by now still count.
                    for (const Ref<DisplayObject>& child : holderOf(i)->children()) {
                        const auto* drawing = dynamic_cast<const Sprite*>(child.get());
                        const auto* face =
                            drawing != nullptr && drawing->numChildren() > 0
                                ? dynamic_cast<const MovieClip*>(drawing->children()[0].get())
                                : nullptr;
                        if (face != nullptr) {
                            bases.push_back(face->currentFrame() - 1);
                        }
                    }
                }
                // A pair is recorded only when both faces are there. The key keeps holder order,
                // the same order in which choose looks it up.
                if (bases.size() == 2) {
                    mixes_[{bases[0], bases[1]}] = mix.type;
                }
            }
        }
        DisplayObject* target = options.style == Style::Idle ? nullptr : choose(feelings, options);
        if (target != nullptr) {
            tapAfter(target, late);
            spent += late;
        } else {
            // With nothing to tap, looks again after 50 ms, which also keeps spent growing so that
            // the loop ends.
            driver_.wait(50);
            spent += 50;
        }
    }
}

} // namespace tv::test

/*
 * Makes random choices and turns them into text commands for the driver, all of which pass through
 * run. play alternates between returning to the grid and a stay, which is a visit to one chapter
 * or a roam through the hub. Within a stay act is called over and over, and it picks by the state
 * of the game and the current mood. endsAt_ is set by stay and roam and bounds every pause made
 * with wait, so it must be set before anything acts.
 */
#include "tools/monkey/Monkey.hpp"

#include "hub/PackageClass.hpp"
#include "runtime/modules/LoadedModule.hpp"
#include "tools/drive/Commands.hpp"

#include <sstream>

namespace tv::monkey {
namespace {

constexpr const char* keys[] = {"down", "up",    "left",      "right", "home",
                                "end",  "enter", "backspace", "delete"};
constexpr const char* words[] = {"Ana",
                                 "a b",
                                 "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                 "Zoë Ñandú ßÆ",
                                 "<b>&amp;</b><",
                                 "%s %n {0} $1 \\ \" '",
                                 "../../x?a=1&b#",
                                 "ana@example.org",
                                 "\xff\xc3 \xf0\x9f\x92\x8b \xe2\x80\xae\t"};

std::string spelled(Point point) {
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

} // namespace

Monkey::Monkey(Driver& driver, Mind& mind, Drawing drawing)
    : driver_(driver), mind_(mind), dice_(mind.dice), aim_(mind.aim),
      inspector_(driver, mind.reach, drawing) {}

void Monkey::play(std::optional<int> position, double ms) {
    // The time left caps each stay. The return to the grid is not capped, so play can run somewhat
    // over.
    for (const double end = now() + ms; now() < end && !engine().isQuitting();) {
        // Some stays end within a frame or two, and most are long enough to get somewhere.
        const double stayMs = std::min(
            dice_.oneIn(3) ? dice_.roughly(1, 5000) : dice_.roughly(20'000, 300'000), end - now());
        returnToGrid();
        position ? visit(*position, stayMs) : roam(stayMs);
    }
}

void Monkey::visit(int position, double ms) {
    // Not the `chapter` command: the moments while it loads are as good as any to disturb.
    run("page " + std::to_string(position));
    run("tap name_" + std::to_string(position));
    // The tap's own steps must have opened the chapter by now, as nothing waits for it here.
    if (!isInChapter()) {
        throw std::runtime_error("a tap on its tile does not open the chapter");
    }
    stay(ms);
}

void Monkey::stay(double ms) {
    wantsToStay_ = true;
    // Makes the first act choose a new mood instead of carrying on with that of the last stay.
    moodEndsAt_ = 0;
    endsAt_ = now() + ms;
    if (dice_.oneIn(3)) {
        disturb();
    }
    // Leaving the chapter ends the stay early, and play then starts another.
    while (now() < endsAt_ && isInChapter()) {
        act();
    }
}

void Monkey::roam(double ms) {
    wantsToStay_ = false;
    for (endsAt_ = now() + ms; now() < endsAt_ && !engine().isQuitting();) {
        // A roam may wander into a chapter, and this brings it out again after about eight acts.
        if (isInChapter() && dice_.oneIn(8)) {
            returnToGrid();
        }
        act();
    }
}

void Monkey::returnToGrid() {
    constexpr int patience = 20;
    // The play before may have been broken off with the finger still down.
    run("release");
    for (int steps = 0; !isOnOpenGrid(); ++steps) {
        const hub::Screen screen = driver_.game().hub().screen();
        // The pauses grow from 0 to 1900 ms, so twenty rounds give a slow screen 19 seconds in
        // all, besides what the commands themselves take.
        if (steps == patience) {
            throw std::runtime_error("the grid cannot be reached");
        }
        if (const Alert* alert = engine().alerts().current()) {
            // Takes the last button, or answers 1 where the alert has none.
            run("answer " + std::to_string(std::max<std::size_t>(alert->buttons.size(), 1)));
        } else if (screen == hub::Screen::Splash) {
            run("wait 5000");
        } else if (screen == hub::Screen::Intro && driver_.canTouch("tap_click")) {
            run("tap tap_click");
        } else {
            run("key back");
        }
        // Goes to run directly, since wait would cut the pause down to what is left of a stay that
        // may be long over.
        run("wait " + std::to_string(steps * 100));
    }
    if (LoadedModule::mappedCount() != 0) {
        throw std::runtime_error("a module is still loaded on the grid");
    }
}

bool Monkey::isInChapter() const {
    return driver_.game().hub().screen() == hub::Screen::Game;
}

// The grid being the current screen is not enough: one of its arrows must also be within reach of
// a touch, which fails while something covers them.
bool Monkey::isOnOpenGrid() {
    return driver_.game().hub().screen() == hub::Screen::Grid &&
           (driver_.canTouch("left_btn") || driver_.canTouch("right_btn"));
}

// What the game is waiting for comes first: an alert, then a text field, then a disturbance or the
// mood. Now and then an alert or a field is ignored, so that play also goes on around it.
void Monkey::act() {
    if (now() >= moodEndsAt_) {
        using enum Mood;
        // Repeats serve as weights: curious three times in ten, idle once.
        constexpr Mood moods[] = {Curious, Curious, Curious, Frantic, Frantic,
                                  Holding, Holding, Swiping, Swiping, Idle};
        mood_ = dice_.pick(moods);
        moodEndsAt_ = now() + dice_.roughly(1000, 20000);
    }
    if (dice_.oneIn(150)) {
        inspector_.draw(static_cast<int>(dice_.roughly(1, 24)));
    }
    if (engine().alerts().current() != nullptr && !dice_.oneIn(4)) {
        answerAlert();
    } else if (engine().isTyping() && !dice_.oneIn(3)) {
        type();
    } else if (dice_.oneIn(mood_ == Mood::Frantic ? 100 : 20)) {
        disturb();
    } else {
        actInMood();
    }
}

void Monkey::actInMood() {
    // One act in six is curious whatever the mood, so that even an idle or frantic spell gets
    // somewhere.
    switch (dice_.oneIn(6) ? Mood::Curious : mood_) {
    case Mood::Curious:
        tap(aim_.atControl(), dice_.oneIn(2) ? 0 : 90);
        wait(dice_.roughly(20, 2000));
        break;
    case Mood::Frantic: {
        const Point point = dice_.oneIn(3) ? aim_.atControl() : aim_.atNamed();
        // From 1 to 7 taps, the low numbers being likelier, all at the same point even if the
        // first has changed what lies there.
        for (int taps = static_cast<int>(dice_.roughly(1, 8)); taps > 0; --taps) {
            tap(point, 0);
            wait(dice_.oneIn(3) ? 0 : dice_.between(0, 120));
        }
        break;
    }
    case Mood::Holding:
        tap(dice_.oneIn(2) ? aim_.anywhere() : aim_.atNamed(), dice_.roughly(100, 4000));
        wait(dice_.roughly(50, 2000));
        break;
    case Mood::Swiping: {
        const Point from = dice_.oneIn(2) ? aim_.anywhere() : aim_.atControl();
        const Point way = dice_.within({-1, -1, 2, 2});
        const Point to = from + way * dice_.roughly(30, 1200);
        drag(from, to, dice_.roughly(20, 1000));
        wait(dice_.roughly(50, 2000));
        break;
    }
    case Mood::Idle:
        run("move " + spelled(aim_.atControl()));
        wait(dice_.roughly(500, 15000));
        break;
    }
}

// Half the time with the finger down, which nothing expects.
void Monkey::disturb() {
    // The finger stays down through the disturbance and is lifted by the release at the end, which
    // is sent in either case.
    if (dice_.oneIn(2)) {
        run("press " + spelled(aim_.atControl()));
        wait(dice_.between(0, 200));
    }
    switch (dice_.below(4)) {
    case 0:
        run("key back");
        break;
    case 1:
        run("background");
        wait(dice_.roughly(1, 20000));
        run("foreground");
        break;
    case 2:
        run(std::string("key ") + dice_.pick(keys));
        break;
    default:
        run("wheel " + std::to_string(static_cast<int>(dice_.between(-9, 9))));
    }
    wait(dice_.oneIn(2) ? 0 : dice_.roughly(10, 2000));
    run("release");
}

void Monkey::answerAlert() {
    const std::size_t buttons = engine().alerts().current()->buttons.size();
    // With two buttons or more, the second is taken one time in twelve during a stay in a chapter,
    // else every other time. Further buttons are never chosen here.
    const bool takesFirst = buttons < 2 || !dice_.oneIn(wantsToStay_ ? 12 : 2);
    run(takesFirst ? "answer 1" : "answer 2");
}

void Monkey::type() {
    run(dice_.oneIn(2) ? std::string("type ") + dice_.pick(words)
                       : std::string("key ") + dice_.pick(keys));
    wait(dice_.between(0, 200));
}

void Monkey::tap(Point point, double heldMs) {
    run("press " + spelled(point));
    // Nothing is waited for when heldMs is 0, so press and release follow each other directly.
    wait(heldMs);
    run("release");
}

void Monkey::drag(Point from, Point to, double ms) {
    constexpr int steps = 4;
    run("press " + spelled(from));
    for (int step = 1; step <= steps; ++step) {
        wait(ms / steps);
        // A drag of 400 units in 1000 ms moves by 100 after each 250 ms, and the last move lands
        // on the end itself.
        run("move " + spelled(from + (to - from) * (1.0 * step / steps)));
    }
    run("release");
}

// Never far beyond the end, so that the end comes at any moment of an animation.
void Monkey::wait(double ms) {
    // Shorter pauses are dropped, which also keeps the upper bound of the clamp from falling below
    // its lower one. With 300 ms left, a pause of 2000 becomes 300; past the end it becomes 1.
    if (ms >= 1) {
        run("wait " + std::to_string(std::lround(std::clamp(endsAt_ - now(), 1.0, ms))));
    }
}

void Monkey::run(const std::string& command) {
    if (mind_.onCommand) {
        // Told first, so that a command that crashes or throws is still the last one heard.
        mind_.onCommand(command);
    }
    std::ostringstream unread;
    runCommand(driver_, command, unread);
    // A touch or typed text may have changed the screen, and the regular inspection could come too
    // late to see it.
    if (command == "release" || command.starts_with("type ")) {
        inspector_.inspect();
    }
}

} // namespace tv::monkey

/*
 * Plays a level through the screen: it dresses the figure for the level, then takes photos until
 * an end panel shows. In the photo part each step records what is in sight, and the player acts on
 * a record only once it is old enough, which gives it a human delay. What it sees may have changed
 * by then, so act checks the tutorial's buttons again before it uses them. Waits that never end
 * are turned into exceptions.
 */
#include "tests/chapters/snoopetta/Player.hpp"

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <array>
#include <stdexcept>

namespace tv::snoopetta {
namespace {

constexpr double patienceMs = 120000;
constexpr std::array<std::string_view, 4> menus{"Hair_mc", "Dress_mc", "Accessories_mc", "Shoe_mc"};
constexpr int dragSteps = 8;

bool endPanelShows(Driver& driver) {
    return driver.sees("LevelWin_mc") || driver.sees("GameWin_mc") || driver.sees("LevelLose_mc");
}

} // namespace

// Gives the level an option is right for, or 0 if it suits none. Options count from 1 to 11, and a
// number outside that range throws. Option 7 suits level 2 as hair but level 3 in the other three
// menus, which share one table.
int suits(const std::string& menu, int option) {
    constexpr std::array<int, 11> clothes{0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 0};
    constexpr std::array<int, 11> hair{0, 1, 0, 3, 3, 4, 2, 0, 2, 1, 4};
    return (menu == "Hair_mc" ? hair : clothes).at(static_cast<std::size_t>(option - 1));
}

// A fixed seed, so aim and random shots repeat from run to run.
Player::Player(Driver& driver) : driver_(driver), random_(17) {}

void Player::dress() {
    const double deadline = now() + patienceMs;
    // The panel alone is not enough: while instructions are up, they must be tapped away before
    // any item is chosen.
    while (!driver_.sees("Panel_mc") || driver_.sees("GameInstruction_mc") ||
           driver_.sees("LevelInstruction_mc")) {
        if (now() > deadline) {
            throw std::runtime_error("the dress-up never came");
        }
        if (driver_.canTouch("Start_btn")) {
            driver_.tap("Start_btn");
        } else if (driver_.canTouch("Next_btn")) {
            driver_.tap("Next_btn");
        }
        driver_.wait(250);
    }
    // The frame of this clip is the number of the level, which suits is compared with.
    const int level = driver_.clip("DressAs_mc").currentFrame();
    for (std::string_view menu : menus) {
        pickFor(level, std::string(menu));
    }
    driver_.wait(300);
    driver_.tap("GotoClickPhotos_btn");
}

// Looks through the items in sight, and turns the strip until one of them suits.
void Player::pickFor(int level, const std::string& menu) {
    const std::string path = "Panel_mc." + menu;
    std::string arrow = "RightArrow_mc";
    for (int turn = 0; turn < 12; ++turn) {
        const MovieClip& box = driver_.clip(path);
        const Rect shown = box.child("Mask_mc").stageBounds();
        const auto& strip = box.clip("Menu_mc");
        for (int i = 1; i <= 11; ++i) {
            const auto& item = strip.clip("item" + std::to_string(i));
            const Point centre = item.stageBounds().center();
            // The strip reaches beyond its mask, so an item counts only if its centre is inside.
            // What it shows is read from its frame, not from its place in the strip.
            if (shown.contains(centre) && suits(menu, item.clip("item").currentFrame()) == level) {
                driver_.tap(centre);
                return;
            }
        }
        // An arrow that is gone marks the end of the strip, so the search turns back the other
        // way. Twelve turns bound the search.
        if (!driver_.sees(path + "." + arrow)) {
            arrow = arrow == "RightArrow_mc" ? "LeftArrow_mc" : "RightArrow_mc";
        }
        driver_.tap(path + "." + arrow);
        driver_.wait(200);
    }
    throw std::runtime_error("no option of " + menu + " suits the level");
}

bool Player::playPhotos() {
    // Sights and the shot mark left from an earlier level would otherwise be acted on in this one.
    sights_.clear();
    shotThisWindow_ = false;
    const double deadline = now() + patienceMs;
    nextRandomShot_ = now() + 1000;
    while (!endPanelShows(driver_)) {
        if (now() > deadline) {
            throw std::runtime_error("the photos never ended");
        }
        sights_.push_back(look());
        // The oldest sight waits in the queue until the reaction time has passed. Until then the
        // player does nothing, as at the start of the photos.
        if (now() - sights_.front().time >= reactionMs) {
            act(sights_.front());
            sights_.pop_front();
        }
        driver_.step();
    }
    return driver_.sees("LevelWin_mc") || driver_.sees("GameWin_mc");
}

Player::Sight Player::look() {
    Sight sight{.time = now()};
    if (driver_.sees("Click")) {
        sight.marker = driver_.object("Click").stageBounds().center();
    }
    sight.nextButton = driver_.sees("tutorial_pop1.Next_btn");
    sight.shutterCue = driver_.sees("tutorial_pop3");
    return sight;
}

void Player::act(const Sight& sight) {
    // An old sight may call for action after the viewfinder has gone; then there is nothing to
    // drag or tap.
    if (!driver_.sees("MainGame_mc.mask_mc")) {
        return;
    }
    // The button must have been noticed a reaction time ago and still be there now. The same holds
    // for the shutter cue below.
    if (sight.nextButton && driver_.sees("tutorial_pop1.Next_btn")) {
        driver_.tap("tutorial_pop1.Next_btn");
        return;
    }
    if (sight.shutterCue && driver_.sees("tutorial_pop3")) {
        shoot();
        shotThisWindow_ = true;
        return;
    }
    // The tutorial waits for its guided shot, whoever plays.
    const bool guided = driver_.sees("tutorial_pop2");
    if (shooting == Shooting::AtRandom && !guided) {
        // Shots come 0.8 to 5 seconds apart, wherever the viewfinder happens to be. If it cannot
        // shoot yet, the shot stays due.
        if (now() >= nextRandomShot_ && driver_.sees("MainGame_mc.mask_mc.clickBtn")) {
            shoot();
            nextRandomShot_ = now() + std::uniform_real_distribution(800.0, 5000.0)(random_);
        }
        return;
    }
    if (shooting == Shooting::Never && !guided) {
        return;
    }
    // The marker going out of sight ends its window and allows a new shot when it returns.
    if (!sight.marker) {
        shotThisWindow_ = false;
        return;
    }
    if (shotThisWindow_) {
        return;
    }
    // The play area is drawn larger than its units.
    const double scale = driver_.object("MainGame_mc").stageBounds().width / 650;
    std::uniform_real_distribution<double> off(-aimError, aimError);
    dragViewfinderTo(
        {sight.marker->x + off(random_) * scale, sight.marker->y + off(random_) * scale});
    // During this tutorial step the drag is all that is done; the shot follows when the shutter
    // cue appears.
    if (!driver_.sees("tutorial_pop2")) {
        driver_.wait(120);
        shoot();
    }
    // Set after the drag even if no shot was taken, so the viewfinder is not dragged again for the
    // same marker.
    shotThisWindow_ = true;
}

void Player::dragViewfinderTo(Point stagePoint) {
    const DisplayObject& finder = driver_.object("MainGame_mc.mask_mc");
    // The finder is held near its corner while the photo's middle has to reach the target, so the
    // pointer travels the distance between photo and target, not between grip and target.
    const Point grip = finder.localToStage({14, 14});
    const Point photo = finder.localToStage({70, 44});
    const Point travel{stagePoint.x - photo.x, stagePoint.y - photo.y};
    driver_.press(grip);
    // Moves in eight equal parts with a step of the game before each. For a travel of 40 by 16,
    // the fourth move is 20 by 8 from the grip.
    for (int i = 1; i <= dragSteps; ++i) {
        const double part = static_cast<double>(i) / dragSteps;
        driver_.step();
        driver_.move(Point{grip.x + travel.x * part, grip.y + travel.y * part});
    }
    driver_.release(Point{grip.x + travel.x, grip.y + travel.y});
}

void Player::shoot() {
    driver_.tap("MainGame_mc.mask_mc.clickBtn");
}

} // namespace tv::snoopetta

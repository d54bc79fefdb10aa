/*
 * Plays a whole date by reading the hints and tapping what they ask for, or something else when a
 * Play says so. playDate runs dressing, table and kitchen in that order, and each stage ends with
 * the tap that opens the next. A stage first clears a waiting pop-up, then reads its hint's frame
 * numbers while the hint is open, and passes them through choose() to get the items to tap.
 */
#include "tests/chapters/suppersway/Player.hpp"

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <stdexcept>

namespace tv::suppersway {
namespace {

constexpr double patienceMs = 60000;
// The frames of the pop-up that wait for a tap: the intros, the make-up's and the warnings.
bool waitsForTap(int frame) {
    return frame == 1 || frame == 5 || frame == 7 || frame == 10 || (frame >= 15 && frame <= 52);
}

std::string n(int number) {
    return std::to_string(number);
}

} // namespace

// The fixed seed makes every new player draw the same row of random choices.
Player::Player(Driver& driver) : driver_(driver), random_(23) {}

int Player::choose(Play play, int right, int count) {
    std::uniform_int_distribution<int> any(1, count);
    switch (play) {
    case Play::Right:
        return right;
    case Play::Wrong:
        // Takes the next item and wraps at the end: 2 of 4 gives 3, and 6 of 6 gives 1. It differs
        // from the right one whenever count is above 1.
        return right % count + 1;
    case Play::AtRandom:
        return any(random_);
    }
    return right;
}

void Player::tap(std::string_view name) {
    driver_.tap(std::string(name));
    look();
}

void Player::answerPopup() {
    look();
    // Does nothing unless a pop-up shows, can be touched and stands on a waiting frame, so a stage
    // may call this whether or not one has come.
    if (driver_.sees("popupMc") && driver_.canTouch("popupMc.panel") &&
        waitsForTap(driver_.clip("popupMc").currentFrame())) {
        tap("popupMc.panel");
    }
}

bool Player::playDate() {
    driver_.tap("inviteMc");
    look();
    dress();
    setTable();
    cook();
    // The end screen is looked for every 100 ms, and a date that brings none within the minute
    // throws instead of hanging the test.
    const double deadline = now() + patienceMs;
    while (!driver_.sees("dateAgainBtn")) {
        if (now() > deadline) {
            throw std::runtime_error("no end screen came");
        }
        driver_.wait(100);
    }
    return driver_.sees("winScreen");
}

void Player::dress() {
    answerPopup();
    tap("frameMc");
    const int style = driver_.clip("frameInside.charHintMc.styleMc").currentFrame();
    tap("frameInside.closeBtn");
    answerPopup();
    // A style set by the test goes before the hint and the dressing Play.
    const int wanted = styleInstead != 0 ? styleInstead : choose(dressing, style, 6);
    // The frame is compared before each tap, so a dress that already matches needs none. The
    // search ends after eight taps at most.
    for (int step = 0; step < 8 && driver_.clip("ListDressMc").currentFrame() != wanted; ++step) {
        tap("arrowRightMc");
    }
    tap("ListDressMc");
    tap("MakeUpBtn");
    answerPopup();
    tap("HintBtn");
    // All four are read before the hint is closed, as they are looked up inside it.
    const int shape = driver_.clip("hintShow.shapeMc").currentFrame();
    const int earrings = driver_.clip("hintShow.colorSection1").currentFrame();
    const int lips = driver_.clip("hintShow.colorSection2").currentFrame();
    const int eyes = driver_.clip("hintShow.colorSection3").currentFrame();
    tap("hintShow.close_btn");
    tap("MakeUpMc.tab1");
    tap("ear" + n(choose(dressing, shape, 4)));
    tap("Ring" + n(choose(dressing, earrings, 4)));
    tap("MakeUpMc.tab2");
    tap("lips" + n(choose(dressing, lips, 4)));
    tap("MakeUpMc.tab3");
    tap("Maskara" + n(choose(dressing, eyes, 4)));
    tap("Done_Btn");
}

void Player::bringIntoView(const std::string& strip, const std::string& item,
                           const std::string& window) {
    // Holds an arrow down, tick by tick, until the item lies within the window, give or take one
    // unit at either side. With a window from 100 to 500, an item from 520 to 600 holds the right
    // arrow until its right edge is at 501 or less. An item already in view needs no press.
    for (int step = 0; step < 200; ++step) {
        const Rect shown = driver_.object(window).stageBounds();
        // Out of its window an item is cut away, and so not to be found by sight.
        const Rect box = driver_.clip(strip).child(item).stageBounds();
        if (box.right() <= shown.right() + 1 && box.left() >= shown.left() - 1) {
            driver_.release();
            look();
            return;
        }
        // The side is chosen once, and the arrow stays pressed through the later steps.
        if (step == 0) {
            driver_.press(box.left() < shown.left() ? "leftArrow_Btn" : "rightArrow_Btn");
        }
        driver_.step();
    }
    throw std::runtime_error(item + " never came into view");
}

void Player::setTable() {
    answerPopup();
    tap("HintBtn");
    const int cloth = driver_.clip("hintShow.colorSection1").currentFrame();
    // Plates are numbered by shape and then by colour, four colours to a shape: shape 2 in colour
    // 3 is (2 - 1) * 4 + 3 = 7. The candles below count the same way.
    const int plate = (driver_.clip("hintShow.shape1").currentFrame() - 1) * 4 +
                      driver_.clip("hintShow.colorSection2").currentFrame();
    const int candle = (driver_.clip("hintShow.shape2").currentFrame() - 1) * 4 +
                       driver_.clip("hintShow.colorSection3").currentFrame();
    const int flower = driver_.clip("hintShow.flowerMc").currentFrame();
    tap("hintShow");
    tap("TablePanelMc.tab1");
    tap("Cloth" + n(choose(table, cloth, 4)));
    struct Strip {
        std::string holder, strip, item;
    };
    const std::array<Strip, 3> strips{{
        {"TablePlate", "PlateContainer", "Plate" + n(choose(table, plate, 12))},
        {"TableCandle", "CandleContainer", "Candle" + n(choose(table, candle, 12))},
        {"TableFlower", "FlowerContainer", "Flower" + n(choose(table, flower, 6))},
    }};
    for (int tab = 2; tab <= 4; ++tab) {
        tap("TablePanelMc.tab" + n(tab));
        // Tab 1 was the cloth, so tabs 2 to 4 match strips 0 to 2.
        const Strip& s = strips.at(static_cast<std::size_t>(tab - 2));
        bringIntoView(s.holder + "." + s.strip, s.item, s.holder + ".window");
        tap(s.item);
    }
    tap("Kitchen_Btn");
}

void Player::cook() {
    answerPopup();
    tap("HintBtn");
    // The hint shows the drink, the main course, the entree and the dessert in that order.
    const std::array<int, 4> dishes{driver_.clip("hintShow.content3").currentFrame(),
                                    driver_.clip("hintShow.content2").currentFrame(),
                                    driver_.clip("hintShow.content1").currentFrame(),
                                    driver_.clip("hintShow.content4").currentFrame()};
    tap("hintShow.close_btn");
    // In the order of the tabs, as the dishes above are, so one index serves both: tab 1 is the
    // entree, read from content3.
    const std::array<std::pair<std::string, std::string>, 4> courses{{
        {"Entree", "KitchSection1.EntreeContainer"},
        {"Main", "KitchSection2.MainContainer"},
        {"Drink", "KitchSection3.DrinkContainer"},
        {"Dessert", "KitchSection4.DesertContainer"},
    }};
    for (int tab = 1; tab <= 4; ++tab) {
        const auto at = static_cast<std::size_t>(tab - 1);
        tap("KitchenPanelMc.tab" + n(tab));
        // Drawn even when the dessert is replaced below, so that a random player's later choices
        // stay the same.
        int dish = choose(kitchen, dishes.at(at), 6);
        if (tab == 4 && dessertInstead != 0) {
            dish = dessertInstead;
        }
        const std::string item = courses.at(at).first + n(dish);
        const std::string& strip = courses.at(at).second;
        bringIntoView(strip, item, "KitchSection" + n(tab) + ".window");
        tap(item);
    }
    tap("Date_Btn");
}

} // namespace tv::suppersway

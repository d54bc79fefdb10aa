/*
 * Checks the dress-up screen: how the items are dealt, how a strip scrolls and when the photo
 * button shows. The DressUp fixture starts a level, passes its instructions and keeps pointers to
 * the clips of the four menus, through which the tests read the screen and tap items. A position,
 * 1 to 11, is a place on a strip, while an option is what was dealt to that place, so a test has
 * to go from one to the other before it can judge an outfit.
 */
#include "tests/chapters/snoopetta/Visit.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace tv::snoopetta {
namespace {

// The index m counts into this list throughout. Each name is used for two clips: the strip of
// items under Panel_mc, and the mark directly on the screen.
constexpr std::array<const char*, 4> menus{"Hair_mc", "Dress_mc", "Accessories_mc", "Shoe_mc"};

// The dress-up of a level, with its instructions out of the way.
struct DressUp {
    // Opens the levels up to the one under test, so that its button is unlocked.
    explicit DressUp(int level) : visit(level) {
        visit.startLevel(level);
        enter();
    }

    // Past the instruction, each time the level begins.
    void enter() {
        visit.wait(800);
        visit.tap("Start_btn");
        visit.wait(500);
        // The pointers do not own their clips. They are looked up anew on each entry, so enter()
        // has to run again after a replay before any of them is used.
        screen = &visit.clip("DressUp_mc");
        for (int m = 0; m < 4; ++m) {
            menuClips.at(m) = &screen->clip(std::string("Panel_mc.") + menus.at(m));
            marks.at(m) = &screen->clip(menus.at(m));
            for (int position = 1; position <= 11; ++position) {
                items.at(m).at(position) =
                    &menuClips.at(m)->clip("Menu_mc.item" + std::to_string(position));
            }
        }
    }

    MovieClip& menu(int m) { return *menuClips.at(m); }
    MovieClip& item(int m, int position) { return *items.at(m).at(position); }
    // The inner clip's frame number is the option, which makes the dealt order readable from
    // outside.
    int optionAt(int m, int position) { return item(m, position).clip("item").currentFrame(); }
    bool offersPhotos() { return screen->child("GotoClickPhotos_btn").visible; }

    // Turns the strip until the item is in sight, and taps it.
    void pick(int m, int position) {
        // The bound turns a strip that does not move into a failure instead of an endless loop.
        for (int turn = 0; turn < 6; ++turn) {
            const Rect shown = menu(m).child("Mask_mc").stageBounds();
            const Point centre = item(m, position).stageBounds().center();
            // The tap lands on the centre, so an item cut by the mask's edge will do as long as
            // its centre is inside.
            if (shown.contains(centre)) {
                visit.tap(centre);
                return;
            }
            visit.tap(&menu(m).child(centre.x < shown.x ? "LeftArrow_mc" : "RightArrow_mc"));
            visit.step();
        }
        FAIL() << "item " << position << " of " << menus.at(m) << " never came into sight";
    }

    Visit visit;
    MovieClip* screen = nullptr;
    std::array<MovieClip*, 4> menuClips{};
    std::array<MovieClip*, 4> marks{};
    // Positions count from 1, so slot 0 of each row stays null.
    std::array<std::array<MovieClip*, 12>, 4> items{};
};

TEST(DressUp, EveryEntryDealsTheAgentsOwnLookFirstAndTheOthersInANewOrder) {
    DressUp screen(3);
    std::vector<std::vector<int>> deals;
    for (int entry = 0; entry < 2; ++entry) {
        EXPECT_FALSE(screen.offersPhotos());
        EXPECT_FALSE(screen.visit.sees("Panel_mc.Hair_mc.LeftArrow_mc"));
        std::vector<int> deal;
        for (int m = 0; m < 4; ++m) {
            std::set<int> options;
            for (int position = 1; position <= 11; ++position) {
                deal.push_back(screen.optionAt(m, position));
                options.insert(deal.back());
            }
            // The first item of the menu just read: after the fourth menu the deal holds 44
            // options, and 44 - 11 = 33 is the index of its position 1.
            EXPECT_EQ(deal.at(deal.size() - 11), 1);
            // A set drops duplicates, so eleven left from eleven positions means that no option
            // was dealt twice.
            EXPECT_EQ(options.size(), 11U);
        }
        deals.push_back(deal);
        // Without a shot the level is lost, which leads to an end panel and from there to a second
        // entry.
        screen.visit.player.shooting = Player::Shooting::Never;
        ASSERT_FALSE(screen.visit.player.finishLevel());
        screen.visit.wait(500);
        screen.visit.tap("PlayAgain_btn");
        screen.enter();
    }
    // The four leading 1s are the same in both deals, so a difference has to come from the other
    // forty places.
    EXPECT_NE(deals.at(0), deals.at(1));
}

TEST(DressUp, TheStripStopsTenUnitsInsideAtItsEndAndTakesOneStepATick) {
    DressUp screen(2);
    MovieClip& hair = screen.menu(0);
    const DisplayObject& area = hair.child("Mask_mc");
    const DisplayObject& strip = hair.child("Menu_mc");
    const double home = strip.x;
    // Both taps fall within one tick, so the strip moves by 287 units and not by 574.
    screen.visit.tap("Panel_mc.Hair_mc.RightArrow_mc");
    screen.visit.tap("Panel_mc.Hair_mc.RightArrow_mc");
    screen.visit.step();
    EXPECT_EQ(strip.x, home - 287);
    for (int turn = 0; turn < 4 && screen.visit.sees("Panel_mc.Hair_mc.RightArrow_mc"); ++turn) {
        screen.visit.tap("Panel_mc.Hair_mc.RightArrow_mc");
        screen.visit.step();
    }
    EXPECT_FALSE(screen.visit.sees("Panel_mc.Hair_mc.RightArrow_mc"));
    EXPECT_NEAR(strip.x + strip.width(), area.x + area.width() - 10, 0.01);
    // The way back has to end exactly at home, even if the last step to the right was cut short by
    // the strip's end.
    screen.pick(0, 1);
    EXPECT_EQ(strip.x, home);
}

// All 14641 outfits of level 2, in an order that changes one pick at a time.
TEST(DressUp, ThePhotoButtonShowsForTheLevelsDisguiseAndNoOtherOutfit) {
    constexpr int level = 2;
    DressUp screen(level);
    std::array<int, 4> position{1, 1, 1, 1};
    std::array<int, 4> direction{1, 1, 1, 1};
    int outfits = 0;
    int offered = 0;
    for (bool done = false; !done;) {
        bool disguised = true;
        for (int m = 0; m < 4; ++m) {
            const bool right = suits(menus.at(m), screen.optionAt(m, position.at(m))) == level;
            ASSERT_EQ(screen.marks.at(m)->currentFrame(), right ? 2 : 1) << menus.at(m);
            disguised &= right;
        }
        const bool shown = screen.offersPhotos();
        ASSERT_EQ(shown, disguised) << position[0] << position[1] << position[2] << position[3];
        ++outfits;
        offered += shown ? 1 : 0;
        // The next outfit: the innermost menu that can still move one item on.
        done = true;
        // From 1, 1, 1, 11 the shoes cannot go on: they turn round, and the accessories move to 2,
        // which gives 1, 1, 2, 11. The shoes then run back down to 1. When no menu can move, done
        // stays true and the walk ends.
        for (int m = 3; m >= 0; --m) {
            const int next = position.at(m) + direction.at(m);
            if (next >= 1 && next <= 11) {
                position.at(m) = next;
                screen.pick(m, next);
                done = false;
                break;
            }
            direction.at(m) = -direction.at(m);
        }
    }
    EXPECT_EQ(outfits, 14641);
    // The count is the product of the suitable options in each menu; two in each give 2 * 2 * 2 *
    // 2 = 16.
    EXPECT_EQ(offered, 16);
}

} // namespace
} // namespace tv::snoopetta

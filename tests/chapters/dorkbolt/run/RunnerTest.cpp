/*
 * Drives whole levels through the running part and checks the lessons, lane changes, arrivals of
 * creeps, bumps and the scrolling street. Most tests set how the player runs, then play until some
 * object shows, while a watcher looks at the scene along the way. creepsOf is the shared view of
 * the creeps, and since it returns plain pointers that own nothing, it is called afresh whenever
 * creeps may have gone. Fixed seeds keep the runs repeatable where chance plays a part.
 */
#include "chapters/dorkbolt/Levels.hpp"
#include "chapters/dorkbolt/run/Lanes.hpp"
#include "tests/chapters/dorkbolt/Visit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tv::dorkbolt {
namespace {

// In the order of their coming, also those off the screen.
std::vector<DisplayObject*> creepsOf(Visit& visit) {
    // The key is the number and not the name, because as text enemy10 would sort before enemy2.
    std::map<int, DisplayObject*> byNumber;
    for (const Ref<DisplayObject>& walker : visit.object("enemy_mc").children()) {
        if (walker->name.starts_with("enemy")) {
            byNumber[std::stoi(walker->name.substr(5))] = walker.get();
        }
    }
    std::vector<DisplayObject*> creeps;
    for (const auto& entry : byNumber) {
        creeps.push_back(entry.second);
    }
    return creeps;
}

TEST(Runner, TheFirstLevelStopsForFiveCardsAndTakesOnlyTheSwipeThatItAsksFor) {
    Visit visit;
    visit.startLevel(1);
    const DisplayObject& heroine = visit.object("plyr1");
    const auto expectCard = [&](int card, double creepX) {
        visit.until("tutorial.txt_" + std::to_string(card));
        visit.wait(2000);
        // The allowed range runs from 15 units short of creepX up to creepX itself, so 497 to 512
        // for the second card. Measured after two seconds under the card, it also shows that the
        // creep stands still meanwhile.
        EXPECT_NEAR(creepsOf(visit).at(0)->x, creepX - 7.5, 7.5) << "card " << card;
    };
    visit.wait(3000);
    EXPECT_TRUE(creepsOf(visit).empty());
    visit.tap("tutorial.tut_Next");
    visit.player.swipe(-80);
    expectCard(2, 512);
    // This card asks for a tap, so the swipe must leave her in the middle lane at 512.
    visit.player.swipe(-80);
    EXPECT_EQ(heroine.y, 512);
    EXPECT_EQ(creepsOf(visit).at(0)->y, 510);

    visit.tap("tutorial.tut_Next");
    expectCard(3, 256);
    // A travel of 10 is still too short to count as a swipe, and 11 is enough. The 11 takes her
    // down to 692, and the upward swipe straight after it must not bring her back.
    visit.player.swipe(10);
    EXPECT_TRUE(visit.sees("tutorial"));
    visit.player.swipe(11);
    visit.player.swipe(-80);
    EXPECT_EQ(heroine.y, 692);

    expectCard(4, 0);
    visit.tap("tutorial.tut_Next");
    expectCard(5, 0);
    visit.tap("tutorial.tut_Next");
    visit.player.swipe(-80);
    EXPECT_EQ(heroine.y, 512);
    // False means that the level ran to its end without a sixth card.
    EXPECT_FALSE(visit.player.playUntil("tutorial"));
}

// Whichever way she took at the swipe card, the creeps behind the first are in her way at its end.
TEST(Runner, AfterTheLastCardNobodyComesAtHerForASecondAndAHalf) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        for (const double travel : {-80, 80}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", swipe " << travel);
            Visit visit(1, {.seed = seed});
            visit.startLevel(1);
            const DisplayObject& heroine = visit.object("plyr1");
            for (const int card : {1, 2, 3, 4, 5}) {
                visit.until("tutorial.txt_" + std::to_string(card));
                visit.wait(500);
                // The third card is the one that wants a swipe, and it takes either direction. All
                // the others go away by their button.
                if (card == 3) {
                    visit.player.swipe(travel);
                } else {
                    visit.tap("tutorial.tut_Next");
                }
            }
            ASSERT_FALSE(visit.sees("tutorial"));
            const double calmEnd = now() + 1500;
            visit.forgetEvents();
            while (now() < calmEnd) {
                for (const DisplayObject* creep : creepsOf(visit)) {
                    // Creeps move towards smaller x, so one in her lane must already be behind her
                    // during the whole calm.
                    if (laneAt(creep->y) == laneAt(heroine.y)) {
                        EXPECT_LT(creep->x, heroine.x) << creep->name;
                    }
                }
                visit.step();
            }
            EXPECT_FALSE(visit.saw("sound creepBump"));
        }
    }
}

TEST(Runner, ASwipeMovesHerOneLaneAtMost) {
    Visit visit(3);
    visit.startLevel(3);
    const DisplayObject& heroine = visit.object("plyr1");
    struct Case {
        double travel;
        Point place;
        double scale;
    };
    // Each swipe starts from where the one before left her. From the middle, -10 does nothing, -11
    // takes her up, and -80 finds no lane further up. Then 140 brings her down just one lane, 200
    // is ignored, the first 80 reaches the bottom lane and the second keeps her there.
    for (const Case& swipe : {Case{-10, {100, 512}, 0.4},
                              {-11, {108, 362}, 0.35},
                              {-80, {108, 362}, 0.35},
                              {140, {100, 512}, 0.4},
                              {200, {100, 512}, 0.4}, // Off the play area.
                              {80, {92, 692}, 0.45},
                              {80, {92, 692}, 0.45}}) {
        visit.player.swipe(swipe.travel);
        EXPECT_EQ(heroine.position(), swipe.place) << swipe.travel;
        EXPECT_EQ(heroine.scaleX, swipe.scale) << swipe.travel;
    }
    // Measured from the last press this would look like a long upward swipe, so it shows that a
    // tap starts from its own place.
    visit.tap("volumeControl"); // Far above the last press.
    EXPECT_EQ(heroine.y, 692);
}

// In the first level the only ones to change lanes are those who make way as the lessons end.
TEST(Runner, ALevelSendsAllItsCreepsAndEachChangesLanesOnceAtMost) {
    for (int level = 1; level <= levelCount; ++level) {
        Visit visit(4);
        visit.startLevel(level);
        const RunRules& rules = levels[level - 1].run;
        std::map<std::string, double> lastY;
        std::set<std::string> jumpers;
        bool cardWasUp = true;
        visit.player.watch = [&] {
            for (DisplayObject* creep : creepsOf(visit)) {
                // The first sight of a creep records his lane without counting as a change. The
                // reference into the map lets the line at the end of the block store his new
                // place.
                double& y = lastY.try_emplace(creep->name, creep->y).first->second;
                if (y != creep->y) {
                    // Inserting a name a second time returns false, which is how a second change
                    // of lanes by the same creep is caught.
                    EXPECT_TRUE(jumpers.insert(creep->name).second);
                    EXPECT_EQ(std::abs(laneAt(y) - laneAt(creep->y)), 1);
                    if (level == 1) {
                        // The change must fall between two looks of the watcher, with a card up at
                        // the last one and none now.
                        EXPECT_TRUE(cardWasUp && !visit.sees("tutorial"));
                    } else {
                        EXPECT_LE(creep->x, 708);
                    }
                    y = creep->y;
                }
                EXPECT_LE(creep->asClip()->currentFrame(), rules.geektype);
            }
            // This has to come after the loop, which still needs the answer from the look before.
            cardWasUp = visit.sees("tutorial");
        };
        ASSERT_TRUE(visit.player.playUntil("endbg1"));
        // The map keeps one entry for each name ever seen, so its size is the number of creeps
        // sent, including those long gone.
        EXPECT_EQ(std::ssize(lastY), rules.maxCount);
        EXPECT_TRUE(level == 1 || !jumpers.empty());
        EXPECT_LT(jumpers.size(), lastY.size());
    }
}

TEST(Runner, CreepsComeAtOnceThenOnTheBeatAndOnceOffItAfterAnInterruption) {
    Visit visit(3);
    visit.startLevel(3);
    std::map<std::string, double> arrivals;
    visit.player.watch = [&] {
        for (const DisplayObject* creep : creepsOf(visit)) {
            arrivals.try_emplace(creep->name, now());
        }
    };
    constexpr double frameMs = 1000 / defaultFrameRate;
    const double start = now();
    visit.player.running = Player::Running::Ram;
    ASSERT_TRUE(visit.player.playUntil("geekBar"));
    EXPECT_NEAR(arrivals.at("enemy0"), start, frameMs + 1);
    EXPECT_NEAR(arrivals.at("enemy1") - arrivals.at("enemy0"), 1200, frameMs);

    // From here on she dodges, so that another bump does not interrupt the arrivals being timed.
    visit.player.running = Player::Running::Dodge;
    ASSERT_TRUE(visit.player.playUntil([&] { return !visit.sees("geekBar"); }));
    // The creep off the beat is due 119 frames after the bar has gone, and the beat starts anew
    // from him, with the next one 1200 ms later. Playing on for 1300 ms leaves room for both.
    const double kick = now() + 119 * frameMs;
    ASSERT_TRUE(visit.player.playUntil([&] { return now() > kick + 1300; }));
    for (const double due : {kick, kick + 1200}) {
        EXPECT_TRUE(std::ranges::any_of(arrivals, [&](const auto& arrival) {
            return std::abs(arrival.second - due) < frameMs / 2;
        })) << due - kick;
    }
}

TEST(Runner, NewCreepsTakeAnEmptierLane) {
    Driver chance;
    // The lane taken need not be the emptiest. With loads 2, 1, 0 both lane 1 and lane 2 may come
    // up, while with 1, 0, 0 lane 2 never does, although it is as empty as lane 1.
    const std::map<LaneLoads, std::set<int>> cases{{{0, 1, 0}, {0}},
                                                   {{1, 0, 0}, {1}},
                                                   {{1, 2, 0}, {2}},
                                                   {{2, 1, 0}, {1, 2}},
                                                   {{2, 0, 1}, {1}}};
    for (const auto& [loads, expected] : cases) {
        std::set<int> taken;
        // Should two lanes be equally likely, forty draws all but rule out that one of them never
        // turns up.
        for (int draw = 0; draw < 40; ++draw) {
            taken.insert(emptierLane(loads));
        }
        EXPECT_EQ(taken, expected);
    }
}

TEST(Runner, TheFirstBumpWaitsForItsPanelLaterOnesHalfASecondAndTheThirdLoses) {
    Visit visit(3);
    visit.startLevel(3);
    visit.player.running = Player::Running::Ram;
    ASSERT_TRUE(visit.player.playUntil("geekpanel_mc"));
    // However long the panel stays, the life is spent only when its button is tapped.
    visit.wait(3000);
    EXPECT_EQ(visit.object("life3").alpha, 1);
    visit.tap("geekpanel_mc.tut_Next");
    EXPECT_EQ(visit.object("life3").alpha, 0.5);
    EXPECT_TRUE(visit.sees("geek_Tuto"));
    ASSERT_TRUE(visit.player.playUntil([&] { return !visit.sees("geekBar"); }));

    // The second bump leads to the tapping game and the third to the end of the game. Looking at
    // 490 ms and again at 510 ms pins the delay to half a second.
    for (const char* next : {"geekBar", "customGameOver"}) {
        visit.forgetEvents();
        ASSERT_TRUE(visit.player.playUntil([&] { return visit.saw("sound creepBump"); }));
        visit.wait(490);
        EXPECT_FALSE(visit.sees(next));
        visit.wait(20);
        EXPECT_TRUE(visit.sees(next));
        EXPECT_FALSE(visit.sees("geekpanel_mc") || visit.sees("geek_Tuto"));
    }
}

// The first creep leaves the list in the very frame in which the second bumps into her.
TEST(Runner, ABumpRemovesThatCreepAndHisFollowerWhoeverElseHasLeft) {
    for (const int crowd : {2, 4}) {
        Visit visit(3);
        visit.startLevel(3);
        std::vector<DisplayObject*> creeps;
        // Putting all the creeps back to 1000 at each check keeps them from reaching her while the
        // crowd gathers.
        ASSERT_TRUE(visit.waitFor([&] {
            creeps = creepsOf(visit);
            for (DisplayObject* creep : creeps) {
                creep->x = 1000;
            }
            return std::ssize(creeps) == crowd;
        }));
        // The first is sent off the left edge and the second is put onto her in the middle lane,
        // so one step handles both.
        creeps[0]->x = -200;
        creeps[1]->moveTo({150, 510});
        // Read before the step, because this creep is removed by the bump.
        const int kind = creeps[1]->asClip()->currentFrame();
        visit.step();
        visit.tap("geekpanel_mc.tut_Next");

        // Of four, the first has left, the second bumped and the third was his follower, so only
        // the fourth stays. Of two, nobody is left and no follower exists to remove.
        EXPECT_EQ(creepsOf(visit), crowd == 4 ? std::vector{creeps[3]} : decltype(creeps){});
        EXPECT_EQ(visit.clip("minigame_mc.geek_mc").currentFrame(), kind);
    }
}

TEST(Runner, TheStreetHasNoGapInTheLongestLevelInAWideWindow) {
    Visit visit(4, {.size = {2560, 1080}});
    visit.startLevel(4);
    visit.player.watch = [&] {
        // With the pictures 1600 units apart, the street is covered as long as the first starts at
        // or left of 0 and the second ends at or beyond the stage's right edge. A failed assertion
        // leaves only this call of the watcher, and the level plays on.
        const Rect first = visit.clip("back_mc").children()[0]->stageBounds();
        const Rect second = visit.clip("back_mc").children()[1]->stageBounds();
        // The pictures repeat every 1600 units.
        ASSERT_NEAR(second.left() - first.left(), 1600, 0.01);
        ASSERT_LE(first.left(), 0);
        ASSERT_GE(second.right(), stageWidth);
    };
    EXPECT_TRUE(visit.player.playUntil("kissmeter_mc"));
}

} // namespace
} // namespace tv::dorkbolt

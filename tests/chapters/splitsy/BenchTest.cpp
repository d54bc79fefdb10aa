#include "tests/chapters/splitsy/Player.hpp"
#include "tests/chapters/splitsy/Visit.hpp"

#include "runtime/timeline/MovieClip.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace tv::splitsy {
namespace {

constexpr int leaving = 5;

struct Place {
    double x;
    double y;
};

struct Move {
    Place man;
    Place girl;
    // Where the contact clip of his new bench now stands, if it moved.
    std::optional<std::pair<int, Place>> contact;
    double scale = 0;
};

struct ParkMoves {
    int level;
    // By the couple that leaves first.
    std::map<int, Move> moves;
};

void expectAt(const DisplayObject& object, Place place, const std::string& what) {
    EXPECT_NEAR(object.x, place.x, 0.01) << what;
    EXPECT_NEAR(object.y, place.y, 0.01) << what;
}

// The scripted player parts the first couple; once it has walked off, it moves to the first free
// bench, and is drawn as seated there: behind the couples on nearer benches.
TEST(Benches, ACoupleThatHasWalkedOffMovesToTheFirstFreeBench) {
    const std::vector<ParkMoves> parks{
        {1,
         {{3, {{255, 470}, {167, 470}, std::pair{1, Place{250, 330}}}},
          {2, {{250, 470}, {166, 470}, std::nullopt}}}},
        {2,
         {{1, {{557, 535}, {473, 540}, std::pair{3, Place{552, 400}}}},
          {2, {{550, 525}, {466, 530}, std::pair{3, Place{540, 390}}}}}},
        // Every bench is taken: the couple keeps its own.
        {3,
         {{1, {{247, 470}, {163, 470}, std::nullopt, 0.6}},
          {2, {{400, 500}, {316, 500}, std::nullopt, 0.64}},
          {3, {{565, 540}, {477, 540}, std::nullopt, 0.7}}}},
    };
    for (const ParkMoves& park : parks) {
        Visit visit(3);
        visit.startLevel(park.level);
        MovieClip& level = visit.clip("lvl_mc");
        const auto man = [&](int couple) -> MovieClip& {
            return *level.find<MovieClip>("boy" + std::to_string(couple) + "_mc");
        };
        const auto girl = [&](int couple) -> DisplayObject& {
            return *level.find("girl" + std::to_string(couple) + "_mc");
        };
        const auto gone = [&] {
            for (const auto& [couple, move] : park.moves) {
                if (man(couple).currentFrame() == leaving) {
                    return couple;
                }
            }
            return 0;
        };
        Player player(visit);
        player.playWhile([&] { return gone() == 0; });
        const int couple = gone();
        for (int tick = 0; tick < 40; ++tick) {
            visit.step();
        }
        const Move& move = park.moves.at(couple);
        const std::string what =
            "level " + std::to_string(park.level) + ", couple " + std::to_string(couple);
        expectAt(man(couple), move.man, what);
        expectAt(girl(couple), move.girl, what);
        if (move.contact) {
            expectAt(*level.find("contact" + std::to_string(move.contact->first) + "_mc"),
                     move.contact->second, what);
        }
        if (move.scale > 0) {
            EXPECT_NEAR(man(couple).scaleX, move.scale, 1e-9) << what;
        }
        // Seated by bench, the nearer drawn over the farther, and all beneath the placeholders.
        std::vector<std::pair<double, int>> depths;
        for (const auto& [other, unused] : park.moves) {
            depths.emplace_back(man(other).y, level.childIndex(man(other)));
            EXPECT_LT(level.childIndex(girl(other)), level.childIndex(man(other))) << what;
            EXPECT_LT(level.childIndex(man(other)), level.childIndex(*level.find("empty1_mc")));
        }
        std::ranges::sort(depths);
        for (std::size_t i = 1; i < depths.size(); ++i) {
            EXPECT_LT(depths[i - 1].second, depths[i].second) << what;
        }
    }
}

} // namespace
} // namespace tv::splitsy

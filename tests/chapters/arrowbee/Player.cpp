#include "tests/chapters/arrowbee/Player.hpp"

namespace tv::arrowbee {
namespace {

constexpr double lateness = 300;
constexpr double handError = 4; // The standard deviation on each axis.
constexpr int ghostBox = 3;

// The flight as it looks on the screen.
constexpr double viewScale = 0.6;
constexpr double longestDrag = 700 * viewScale;
constexpr double gravity = 0.9 * viewScale;

// The drags that it considers.
constexpr int columns = 56;
constexpr int rows = 56;
constexpr double spacing = 8;

} // namespace

bool Player::playLevel() {
    blockedCells_.clear();
    while (visit_.waitFor([&] { return visit_.sees("inventory") || visit_.sees("mood"); }) &&
           visit_.sees("inventory")) {
        visit_.wait(lateness);
        takeShot();
    }
    return visit_.sees("btn_playAgain");
}

// It spends a ghost arrow only where nothing else gets through, or when nothing else is left.
void Player::takeShot() {
    int couple = 1;
    while (coupleClip(couple).currentFrame() != 1) {
        ++couple;
    }
    int box = hasArrows(1) ? 1 : hasArrows(2) ? 2 : ghostBox;
    std::optional<Point> drag = bestDrag(couple, box == ghostBox);
    if (!drag && hasArrows(ghostBox)) {
        box = ghostBox;
        drag = bestDrag(couple, true);
    }
    visit_.tap("box" + std::to_string(box));
    visit_.wait(lateness);
    std::normal_distribution<double> error(0, handError);
    visit_.shoot(drag.value_or(Point{512, 200}) + Point{error(chance_), error(chance_)});
}

// The opening pan has shown even those that stand beyond the edge of the shooting view.
MovieClip& Player::coupleClip(int couple) {
    return visit_.clip("curLevel").clip("couple" + std::to_string(couple));
}

bool Player::hasArrows(int box) {
    return visit_.textOf("count" + std::to_string(box)) != "0";
}

std::optional<Point> Player::bestDrag(int couple, bool isGhost) {
    obstacles_.clear();
    for (const char* name : {"obs1", "obs2", "obs3"}) {
        if (DisplayObject* obstacle = visit_.clip("curLevel").find(name)) {
            obstacles_.emplace_back(obstacle, obstacle->stageBounds());
        }
    }
    // The two bodies, without the cloud over them.
    const Rect box = coupleClip(couple).stageBounds();
    const Rect target{box.x + box.width * 0.15, box.y + box.height * 0.25, box.width * 0.7,
                      box.height * 0.6};
    const Point archer = visit_.object("archer").localToStage({});
    const double way = target.x > archer.x ? 1 : -1;
    const auto dragAt = [&](int column, int row) {
        return Point{archer.x + way * spacing * (column + 1), 8 + spacing * row};
    };

    // Each cell comes to count how far it lies inside the patch of drags that would hit.
    int depth[columns][rows];
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            depth[column][row] = reaches(archer, dragAt(column, row) - archer, target, isGhost);
        }
    }
    std::optional<Point> best;
    for (int ring = 1; ring <= 4; ++ring) {
        for (int column = 1; column + 1 < columns; ++column) {
            for (int row = 1; row + 1 < rows; ++row) {
                if (std::min({depth[column][row], depth[column - 1][row], depth[column + 1][row],
                              depth[column][row - 1], depth[column][row + 1]}) >= ring) {
                    depth[column][row] = ring + 1;
                    best = dragAt(column, row);
                }
            }
        }
    }
    return best;
}

bool Player::reaches(Point archer, Point drag, const Rect& target, bool isGhost) {
    if (std::abs(drag.y) > 2.1 * std::abs(drag.x)) {
        return false;
    }
    const Point heading = drag * (1 / drag.length());
    Point velocity = heading * (std::min(drag.length(), longestDrag) / 17);
    Point at = archer + heading * (74 * viewScale);
    while (at.y < target.bottom() && at.y > -199 * viewScale) {
        velocity.y += gravity;
        at = at + velocity;
        if (target.contains(at)) {
            return true;
        }
        if (!isGhost && isBlocked(at)) {
            return false;
        }
    }
    return false;
}

// Whether an arrow here would graze an obstacle.
bool Player::isBlocked(Point point) {
    constexpr double clearance = 12;
    for (const auto& [obstacle, box] : obstacles_) {
        if (!box.inflated(clearance).contains(point)) {
            continue;
        }
        const auto [cell, isNew] = blockedCells_.try_emplace(
            {static_cast<int>(point.x / spacing), static_cast<int>(point.y / spacing)});
        if (isNew) {
            for (const Point side : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
                cell->second = cell->second || obstacle->hitTestShape(point + side * clearance);
            }
        }
        if (cell->second) {
            return true;
        }
    }
    return false;
}

} // namespace tv::arrowbee

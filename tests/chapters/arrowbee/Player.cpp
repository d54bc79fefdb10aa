#include "tests/chapters/arrowbee/Player.hpp"

namespace tv::arrowbee {
namespace {

constexpr double lateness = 300;
constexpr double handError = 4; // The standard deviation on each axis.
constexpr int normalBox = 1;
constexpr int doubleBox = 2;
constexpr int ghostBox = 3;

// The flight as it looks on the screen.
constexpr double viewScale = 0.6;
constexpr double longestDrag = 700 * viewScale;
constexpr double gravity = 0.9 * viewScale;
constexpr int drawFrames = 14;
constexpr Point farthestDrag{340, -266};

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
        lookAround();
        takeShot();
    }
    return visit_.sees("btn_playAgain");
}

// The opening pan has shown even what stands beyond the edge of the shooting view.
void Player::lookAround() {
    const MovieClip& level = visit_.clip("curLevel");
    archer_ = level.child("archer").localToStage({});
    obstacles_.clear();
    for (const char* name : {"obs1", "obs2", "obs3"}) {
        if (DisplayObject* obstacle = level.find(name)) {
            obstacles_.emplace_back(obstacle, obstacle->stageBounds());
        }
    }
    for (int number = 1;; ++number) {
        const MovieClip& couple = level.clip("couple" + std::to_string(number));
        if (couple.currentFrame() == 1) {
            // The two bodies, without the cloud over them.
            const Rect box = couple.stageBounds();
            target_ = {box.x + box.width * 0.15, box.y + box.height * 0.25, box.width * 0.7,
                       box.height * 0.6};
            return;
        }
    }
}

// A ghost is kept for where nothing else gets through, and a split for what is out of range.
void Player::takeShot() {
    for (const int box : {normalBox, doubleBox, ghostBox}) {
        if (const auto to = hasArrows(box) ? bestDrag(box == ghostBox) : std::nullopt) {
            shoot(box, *to);
            return;
        }
    }
    const int frame = bestSplit(archer_ + farthestDrag);
    shoot(doubleBox, archer_ + farthestDrag);
    visit_.wait((drawFrames + frame) * 1000 / defaultFrameRate + lateness);
    visit_.tap(Point{512, 384});
}

// An empty box refuses the tap, and another arrow goes instead.
void Player::shoot(int box, Point to) {
    visit_.tap(visit_.object("count" + std::to_string(box)).stageBounds().center());
    visit_.wait(lateness);
    std::normal_distribution<double> error(0, handError);
    visit_.shoot(to + Point{error(chance_), error(chance_)});
}

bool Player::hasArrows(int box) {
    return visit_.textOf("count" + std::to_string(box)) != "0";
}

std::optional<Point> Player::bestDrag(bool isGhost) {
    const double way = target_.x > archer_.x ? 1 : -1;
    const auto pointAt = [&](int column, int row) {
        return Point{archer_.x + way * spacing * (column + 1), spacing * (row + 1)};
    };
    // Each cell comes to count how far it lies inside the patch of drags that would hit.
    int depth[columns][rows];
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Guess arrow = launch(pointAt(column, row));
            const bool isTooSteep = std::abs(arrow.velocity.y) > 2.1 * std::abs(arrow.velocity.x);
            depth[column][row] = !isTooSteep && reaches(arrow, isGhost);
        }
    }
    std::optional<Point> best;
    for (int ring = 1; ring <= 4; ++ring) {
        for (int column = 1; column + 1 < columns; ++column) {
            for (int row = 1; row + 1 < rows; ++row) {
                if (std::min({depth[column][row], depth[column - 1][row], depth[column + 1][row],
                              depth[column][row - 1], depth[column][row + 1]}) >= ring) {
                    depth[column][row] = ring + 1;
                    best = pointAt(column, row);
                }
            }
        }
    }
    return best;
}

// The first frame on the way down that would do: being late then does the least harm.
int Player::bestSplit(Point to) {
    Guess arrow = launch(to);
    const double speed = arrow.velocity.length();
    int frame = 0;
    for (; arrow.at.y < target_.y; ++frame, arrow.step()) {
        const double angle = std::atan2(arrow.velocity.y, arrow.velocity.x) - toRadians(10);
        if (angle > 0 &&
            reaches({arrow.at, Point{std::cos(angle), std::sin(angle)} * speed}, false)) {
            break;
        }
    }
    return frame;
}

Player::Guess Player::launch(Point to) const {
    const Point drag = to - archer_;
    const Point heading = drag * (1 / drag.length());
    return {archer_ + heading * (74 * viewScale),
            heading * (std::min(drag.length(), longestDrag) / 17)};
}

void Player::Guess::step() {
    velocity.y += gravity;
    at = at + velocity;
}

bool Player::reaches(Guess arrow, bool isGhost) {
    while (arrow.at.y < target_.bottom() && arrow.at.y > -199 * viewScale) {
        arrow.step();
        if (target_.contains(arrow.at)) {
            return true;
        }
        if (!isGhost && (isBlocked(arrow.at) || isBlocked(arrow.at - arrow.velocity * 0.5))) {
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

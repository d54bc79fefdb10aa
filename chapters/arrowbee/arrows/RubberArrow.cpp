/*
 * Reflects flight_ off the walls, the ground and obstacles, with countBounce() after each to show
 * the new path and end the arrow at the limit.
 */
#include "chapters/arrowbee/arrows/RubberArrow.hpp"

#include "chapters/arrowbee/VarRegistry.hpp"
#include "chapters/arrowbee/arrows/NormalArrow.hpp"

namespace tv::arrowbee {
namespace {

constexpr double ground = 1000;
constexpr double groundSpring = 0.8;
constexpr int bounceLimit = 5;

} // namespace

RubberArrow::RubberArrow(const Shot& shot)
    : BallisticArrow("RubberArrow",
                     {shot.archer, NormalArrow::reach, shot.angle, shot.speed(360), 7}, ground),
      shotLeftward_(flight_.velocity.x < 0) {}

void RubberArrow::move() {
    BallisticArrow::move();
    if (x + width() / 2 >= VarRegistry::rubberArrowRXLimit) {
        reboundFrom(VarRegistry::rubberArrowRXLimit, -1);
    } else if (x - width() / 2 <= VarRegistry::rubberArrowLXLimit) {
        reboundFrom(VarRegistry::rubberArrowLXLimit, 1);
    }
}

void RubberArrow::land() {
    flight_.position.y = ground;
    // A fall of 20 units a frame becomes a rise of 16.
    flight_.velocity.y *= -groundSpring;
    countBounce();
}

void RubberArrow::strike(const Collision& collision) {
    if (isObstacle(collision.second.name)) {
        const Rect obstacle = collision.second.boundsIn(*parent());
        // y grows downward, so this is an arrow below the obstacle's middle, which turns back
        // vertically as well as sideways.
        if (y > obstacle.center().y) {
            flight_.velocity.y *= -1;
        }
        if (shotLeftward_ || flight_.velocity.x < 0) {
            reboundFrom(obstacle.right(), 1);
        } else {
            reboundFrom(obstacle.left(), -1);
        }
    } else if (collision.second.isNamed()) {
        colSignal.dispatch(collision.second.name);
        stopIn(collision);
    }
}

void RubberArrow::reboundFrom(double wallX, double side) {
    // The extra unit leaves the edge short of the wall that move() tests for: at 1520 with a width
    // of 40, x becomes 1499 and the right edge 1519.
    flight_.position.x = wallX + side * (width() / 2 + 1);
    flight_.velocity.x = side * std::abs(flight_.velocity.x);
    countBounce();
}

void RubberArrow::countBounce() {
    showFlight();
    // The ground and a wall can both count in one frame; testing for equality sends spentSignal
    // once even if the count goes past the limit.
    if (++bounces_ == bounceLimit) {
        removeArrowListens();
        spentSignal.dispatch();
    }
}

} // namespace tv::arrowbee

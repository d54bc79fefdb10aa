#pragma once

#include "chapters/arrowbee/VarRegistry.hpp"
#include "runtime/core/Geometry.hpp"

#include <optional>
#include <span>

namespace tv::arrowbee {

constexpr int levelCount = 7;

using BoxKinds = std::array<ArrowKind, boxCount>;

// A step of an opening pan moves the level to these values; one without any is a pause.
struct PanStep {
    double seconds;
    std::optional<double> x;
    std::optional<double> y;
};

// All that tells one level from another, apart from its scene.
struct LevelSetup {
    int number;

    // Where the level stands, at full size, when its opening pan begins.
    Point start;
    std::span<const PanStep> openingPan;
    double leftXLimit = 0;
    double rightXLimit;

    Point archer{100, 500};
    bool facesLeft = false;
    // Where the level stands on the game screen at the shooting view, so that the archer is
    // wholly in the picture.
    Point framing{40, 0};

    BoxKinds boxKinds;
    std::array<int, boxCount> boxNumbers;
    // The kind that is new in this level.
    ArrowKind announces = ArrowKind::None;
    Point inventory{605, 565};
    double rubberArrowRXLimit = 1320;

    // The scene's `couple1` and on, and those of its `obs1` and on that stop an arrow.
    int couples;
    int obstacles = 0;
    // Seconds that a struck couple is watched for.
    int coupleTime = 8;
};

// Levels count from 1.
const LevelSetup& levelSetup(int number);

} // namespace tv::arrowbee

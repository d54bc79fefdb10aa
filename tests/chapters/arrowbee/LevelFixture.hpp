#pragma once

#include "chapters/arrowbee/level/Levels.hpp"
#include "runtime/Engine.hpp"

#include <gtest/gtest.h>

namespace tv::arrowbee {

// A level in its holder on a stage, with no hub and no inventory. Points are in level coordinates.
class LevelFixture : public testing::Test {
protected:
    LevelFixture();

    void open(int number);
    // Opens it and lets the opening pan run out.
    void play(int number, ArrowKind kind = ArrowKind::Normal);
    void tick(int frames = 1);
    // Counts the frames until it holds, and fails the test after half a minute.
    int framesUntil(const std::function<bool()>& condition);
    int awaitArcher();

    void dragFromArcher(Point to);
    void release() { engine.pointerRelease(engine.pointer().position()); }
    void tap(Point point);
    // Shoots up by an angle, with a drag of that length, and waits for the arrow to leave.
    AWB_Arrow& shoot(double degreesUp, double length);

    AWB_Arrow* arrow() const;
    // The frame of each couple: "121" when only the second has been struck.
    std::string reactions() const;

    Platform platform;
    Engine engine{platform, {}};
    Ref<SuperLevel> level;
    bool isReady = false;
    std::string outcome;

private:
    Object listener_;
};

} // namespace tv::arrowbee

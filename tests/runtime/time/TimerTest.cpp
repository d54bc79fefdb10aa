/*
 * Checks on a virtual clock that timers count full periods from each start, and that repeated and
 * delayed calls end with their owner or when stopped.
 */
#include "runtime/time/Timer.hpp"
#include "runtime/core/Context.hpp"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct TimerTest : testing::Test {
    Platform platform;
    Context context{platform, {}};
    Object owner;
};

TEST_F(TimerTest, EachStartBeginsAFullPeriodAndTheLastTickCompletes) {
    Timer timer(1000, 2);
    std::string heard;
    timer.on(event::timer, &owner, [&] { heard += std::to_string(timer.currentCount()); });
    timer.on(event::timerComplete, &owner, [&] { heard += "!"; });
    timer.start();
    context.advance(900);
    timer.stop();
    timer.start();
    // The 900 before the stop do not count, so this is one millisecond short of the first tick.
    context.advance(999);
    EXPECT_EQ(heard, "");
    // Time enough for five more ticks, but the count of 2 ends the timer, with the completion
    // after the last tick.
    context.advance(5000);
    EXPECT_EQ(heard, "12!");
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(TimerTest, CallsEndWithTheirOwnerOrWhenStopped) {
    Ref<Object> passing = make<Object>();
    int calls = 0;
    setInterval(100, passing.get(), [&] { ++calls; });
    setTimeout(50, &owner, [&] { calls += 100; })->stop();
    // Ticks fall at 100 and 200. A timeout that was not stopped would have added 100 to the count.
    context.advance(250);
    passing = nullptr;
    context.advance(1000);
    EXPECT_EQ(calls, 2);
    // Nothing may stay scheduled: an interval without its owner is removed, not just silent.
    EXPECT_FALSE(context.nextDue());
}

} // namespace
} // namespace tv

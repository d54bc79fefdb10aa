/*
 * Checks work that runs on another thread and hands its result back to the application's thread
 * while the context's clock advances. On a virtual clock the result arrives at a fixed moment,
 * however long the work takes; in real time the clock goes on without it. The owner decides
 * whether the result is still delivered.
 */
#include "runtime/time/Background.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace tv {
namespace {

using namespace std::chrono_literals;

struct Machine : Platform {
    // Read through the platform, so a test can switch the clock's kind before it starts any work.
    bool isRealTime() const override { return realTime; }
    bool realTime = false;
};

struct BackgroundTest : testing::Test {
    Machine platform;
    Context context{platform, {}};
    Object owner;
};

TEST_F(BackgroundTest, OnAVirtualClockTheResultComesAtTheFirstLook) {
    const std::thread::id app = std::this_thread::get_id();
    std::optional<std::thread::id> worker;
    inBackground(
        [] {
            std::this_thread::sleep_for(50ms);
            return std::this_thread::get_id();
        },
        &owner, [&](std::thread::id id) { worker = id; });
    EXPECT_FALSE(worker) << "never in the same event";
    context.advance(9);
    EXPECT_FALSE(worker);
    // The look comes at 10 virtual milliseconds. The work sleeps for 50 real ones, so this call
    // has to wait for the thread.
    context.advance(1);
    ASSERT_TRUE(worker);
    EXPECT_NE(*worker, app);
}

TEST_F(BackgroundTest, InRealTimeNoEventWaitsForTheWork) {
    platform.realTime = true;
    // Atomic because the worker reads it while the test's thread writes it.
    std::atomic<bool> release = false;
    bool done = false;
    inBackground(
        [&] {
            while (!release) {
                std::this_thread::sleep_for(1ms);
            }
            return true;
        },
        &owner, [&](bool result) { done = result; });
    for (int look = 0; look < 20; ++look) {
        context.advance(10);
    }
    EXPECT_FALSE(done);
    release = true;
    // Ends only once the result has been delivered, which also keeps the captured locals alive
    // until the worker is through with them.
    while (!done) {
        context.advance(10);
    }
}

TEST_F(BackgroundTest, AnOwnerThatHasGoneHearsNothing) {
    Ref<Object> passing = make<Object>();
    bool heard = false;
    inBackground([] { return 1; }, passing.get(), [&](int) { heard = true; });
    // Drops the only reference before the first look, so the owner is gone when the result could
    // be delivered.
    passing = nullptr;
    context.advance(100);
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace tv

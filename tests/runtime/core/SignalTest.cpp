/*
 * Checks that a signal calls its callbacks in the order they were added, drops those whose owner
 * is gone, and lets a one-off callback change the signal while it is being dispatched.
 */
#include "runtime/core/Signal.hpp"
#include "runtime/core/Context.hpp"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct Hearer : Object {
    void take(const std::string& value) { heard += value; }
    void nod() { heard += "."; }
    std::string heard;
};

struct SignalTest : testing::Test {
    Platform platform;
    Context context{platform, {}};
    Hearer hearer;
    Signal signal;
};

TEST_F(SignalTest, CallsInOrderUntilTheOwnerIsGone) {
    Ref<Object> passing = make<Object>();
    signal.add(&hearer, &Hearer::take);
    signal.add(passing.get(), [&](const std::string& value) { hearer.heard += "+" + value; });
    signal.add(&hearer, &Hearer::nod);
    signal.dispatch("a");
    // The only reference goes, and the callback with it: the first dispatch gives "a+a." and the
    // second just "b.".
    passing = nullptr;
    signal.dispatch("b");
    EXPECT_EQ(hearer.heard, "a+a.b.");
}

TEST_F(SignalTest, AOneOffCallbackMayDispatchAndSubscribeAgain) {
    // The callback is taken off before it runs, so the inner dispatch does not call it again. What
    // it adds waits for the next dispatch: "a" gives the dot, "b" is taken, and "c" finds nobody.
    signal.addOnce(&hearer, [&] {
        hearer.nod();
        signal.dispatch("inner");
        signal.addOnce(&hearer, &Hearer::take);
    });
    for (const char* value : {"a", "b", "c"}) {
        signal.dispatch(value);
    }
    EXPECT_EQ(hearer.heard, ".b");
}

} // namespace
} // namespace tv

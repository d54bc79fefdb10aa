/*
 * Checks how EventsManager keeps its listeners: one node for each combination of dispatcher, type,
 * listener and capture flag, which can be suspended, resumed, grouped and removed. The tests send
 * a ping and count the calls, and they read a node's place in a group to see which nodes the
 * manager still holds.
 */
#include "kit/screens/EventsManager.hpp"

#include "KitFixture.hpp"

namespace tv::kit {
namespace {

struct Counter : EventsManager {
    void count() { ++calls; }
    int calls = 0;
};

struct EventsManagerTest : KitFixture {
    int callsOfAPing() {
        source.dispatchEvent("ping");
        return std::exchange(owner.calls, 0);
    }
    int positionIn(const std::string& group) {
        return owner.getNodePositionInGroup(owner.getNode(source, "ping", listener), group);
    }

    Counter owner;
    EventDispatcher source;
    Listener listener{&owner, &Counter::count};
};

TEST_F(EventsManagerTest, AMethodIsOneListenerHoweverOftenItIsAdded) {
    owner.addListener(source, "ping", &Counter::count);
    owner.addListener(source, "ping", &Counter::count);
    EXPECT_EQ(callsOfAPing(), 1);
    DispatcherNode* node = owner.getNode(source, "ping", listener);
    EXPECT_EQ(positionIn("noGroup"), 0);

    owner.addListener(source, "ping", listener, {}, true, true);
    EXPECT_NE(owner.getNode(source, "ping", listener, true), node) << "capturing is another node";

    owner.removeListener(source, "ping", &Counter::count);
    EXPECT_EQ(callsOfAPing(), 0);
    owner.addListener(source, "ping", &Counter::count);
    // Adding after a removal wakes the old node instead of making a second one.
    EXPECT_EQ(owner.getNode(source, "ping", listener), node);
    EXPECT_EQ(callsOfAPing(), 1);
}

TEST_F(EventsManagerTest, SuspendingKeepsTheGroupsAndRemovingLeavesThem) {
    // The last argument adds the node suspended. An empty name makes no group, and adding the same
    // listener again does not bring the node into further groups.
    owner.addListener(source, "ping", listener, {"a", ""}, false);
    owner.addListener(source, "ping", listener, {"ignored"}, false);
    EXPECT_EQ(callsOfAPing(), 0);
    EXPECT_EQ(positionIn(""), -1);
    EXPECT_EQ(positionIn("ignored"), -1);

    owner.resume(source, "ping", listener);
    EXPECT_EQ(callsOfAPing(), 1);
    owner.suspendAllFromGroup("a");
    EXPECT_EQ(callsOfAPing(), 0);
    owner.resumeAllFromGroup("a");
    EXPECT_EQ(callsOfAPing(), 1);

    // It leaves only the groups that it was made with.
    owner.addListener(source, "ping", listener, {"later"});
    owner.removeListener(source, "ping", listener);
    // The removal took the node out of "a", so this finds nothing to wake, while "later" still
    // holds it.
    owner.resumeAllFromGroup("a");
    EXPECT_EQ(callsOfAPing(), 0);
    owner.resumeAllFromGroup("later");
    EXPECT_EQ(callsOfAPing(), 1);

    // With false the group is emptied but its listeners go on.
    owner.removeAllFromGroup("later", false);
    EXPECT_EQ(positionIn("later"), -1);
    EXPECT_EQ(callsOfAPing(), 1);
    owner.suspend(source, "ping", listener);
    EXPECT_EQ(callsOfAPing(), 0);
}

TEST_F(EventsManagerTest, OutlivesItsDispatchersAndCanBeEmptiedFromAListener) {
    const auto listenToAPassingTarget = [&] {
        EventDispatcher target;
        owner.addListener(target, "ping", listener);
    };
    listenToAPassingTarget();
    owner.addListener(source, "ping", [&] { owner.removeAll(); });
    owner.addListener(source, "ping", listener);
    EXPECT_EQ(positionIn("noGroup"), 1) << "the dead target's node is reclaimed";
    listenToAPassingTarget();

    // The first listener empties the manager in the middle of the dispatch, so the counting one
    // after it is not called. The second dead target makes removeAll meet a dispatcher that is
    // gone.
    EXPECT_EQ(callsOfAPing(), 0);
    EXPECT_EQ(owner.getNode(source, "ping", listener), nullptr);
}

} // namespace
} // namespace tv::kit

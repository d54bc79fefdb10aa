/*
 * Starts and stops one registration at its dispatcher, and passes changes of group on to the
 * manager. The manager's lists alone say which groups the node is in; `groups` is fixed when it is
 * made.
 */
#include "kit/screens/DispatcherNode.hpp"

#include "kit/screens/EventsManager.hpp"

namespace tv::kit {

DispatcherNode::DispatcherNode(EventsManager& manager, EventDispatcher& dispatcher,
                               std::string_view type, Listener listener, GroupNames groups,
                               bool useCapture)
    : dispatcher(dispatcher), type(type), listener(std::move(listener)), useCapture(useCapture),
      groups(std::move(groups)), eManager_(manager) {}

void DispatcherNode::startEvent() {
    if (dispatcher) {
        dispatcher->addEventListener(type, listener, useCapture);
    }
}

void DispatcherNode::stopEvent() {
    if (dispatcher) {
        // The removal names the same type, listener and phase as startEvent(); the fields are
        // const, so the two cannot drift apart.
        dispatcher->removeEventListener(type, listener, useCapture);
    }
}

void DispatcherNode::addToGroups(const GroupNames& names) {
    for (const std::string& name : names) {
        eManager_.addNodeToGroup(this, name);
    }
}

void DispatcherNode::removeFromGroups(bool removeFromAllGroups,
                                      const GroupNames& groupsToRemoveFrom) {
    for (const std::string& name : removeFromAllGroups ? groups : groupsToRemoveFrom) {
        eManager_.removeNodeFromGroup(this, name);
    }
}

} // namespace tv::kit

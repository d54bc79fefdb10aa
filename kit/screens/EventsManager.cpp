/*
 * Records the listeners of a sprite as nodes, found again by dispatcher, type, listener and phase,
 * and gathers them in named groups. addListener() makes or finds the node, puts it into its groups
 * and starts it; the suspend and resume calls only stop and start it. Removing one also takes it
 * out of groups but leaves it in the list, so that a later addListener() or resume() finds it.
 * removeAll() empties the list.
 */
#include "kit/screens/EventsManager.hpp"

#include "runtime/core/Context.hpp"

#include <algorithm>

namespace tv::kit {

void EventsManager::addListener(EventDispatcher& dispatcher, std::string_view type,
                                const Listener& listener, const GroupNames& groups, bool autoAdd,
                                bool useCapture) {
    DispatcherNode* node = getNode(dispatcher, type, listener, useCapture);
    if (node == nullptr) {
        // Runs only when a node is about to be added, so the list is cleared of dead dispatchers
        // as it grows.
        forgetOrphans();
        nodes_.push_back(
            make<DispatcherNode>(*this, dispatcher, type, listener, groups, useCapture));
        node = nodes_.back().get();
    } else if (!autoAdd) {
        // Without autoAdd a known listener is left as it is and does not join the groups either.
        return;
    }
    node->addToGroups(groups);
    // A new node made without autoAdd is recorded and grouped, but silent until it is started.
    if (autoAdd) {
        node->startEvent();
    }
}

// A game screen listens to every target that it spawns, and would pile up their nodes.
void EventsManager::forgetOrphans() {
    const auto isOrphan = [](const Ref<DispatcherNode>& node) { return !node->dispatcher; };
    if (std::erase_if(nodes_, isOrphan) > 0) {
        // The groups hold references of their own, so an orphan must leave them too before it is
        // freed.
        for (auto& [name, members] : groups_) {
            std::erase_if(members, isOrphan);
        }
    }
}

void EventsManager::removeListener(EventDispatcher& dispatcher, std::string_view type,
                                   const Listener& listener, bool autoRemove, bool useCapture,
                                   bool autoRemoveFromAllGroup,
                                   const GroupNames& groupsToRemoveFrom) {
    removeNode(getNode(dispatcher, type, listener, useCapture), autoRemove, autoRemoveFromAllGroup,
               groupsToRemoveFrom);
}

void EventsManager::removeNode(DispatcherNode* node, bool autoRemove, bool autoRemoveFromAllGroup,
                               const GroupNames& groupsToRemoveFrom) {
    if (node == nullptr) {
        return;
    }
    if (autoRemove) {
        node->stopEvent();
    }
    node->removeFromGroups(autoRemoveFromAllGroup, groupsToRemoveFrom);
}

void EventsManager::removeAllFromGroup(const std::string& group, bool autoRemove) {
    // membersOf() returns a copy, and must: removeNode() takes nodes out of the group during the
    // loop.
    for (const Ref<DispatcherNode>& node : membersOf(group)) {
        removeNode(node.get(), autoRemove);
    }
    // removeNode() only leaves the groups a node was made with, so one that joined this group
    // later is still in it here.
    groups_.erase(group);
}

void EventsManager::removeAll(bool autoRemove) {
    context().trace("debug", "all listeners removed");
    // The list is emptied first, and the loop's own references keep the nodes alive until its end.
    for (const Ref<DispatcherNode>& node : std::exchange(nodes_, {})) {
        removeNode(node.get(), autoRemove);
    }
}

void EventsManager::suspend(EventDispatcher& dispatcher, std::string_view type,
                            const Listener& listener, bool useCapture) {
    if (DispatcherNode* node = getNode(dispatcher, type, listener, useCapture)) {
        node->stopEvent();
    }
}

void EventsManager::suspendAllFromGroup(const std::string& group) {
    std::ranges::for_each(membersOf(group), &DispatcherNode::stopEvent);
}

void EventsManager::resume(EventDispatcher& dispatcher, std::string_view type,
                           const Listener& listener, bool useCapture) {
    if (DispatcherNode* node = getNode(dispatcher, type, listener, useCapture)) {
        node->startEvent();
    }
}

void EventsManager::resumeAllFromGroup(const std::string& group) {
    std::ranges::for_each(membersOf(group), &DispatcherNode::startEvent);
}

void EventsManager::addNodeToGroup(DispatcherNode* node, const std::string& group) {
    // A node is in a group at most once, so removeNodeFromGroup() needs to erase only one entry.
    if (node != nullptr && !group.empty() && getNodePositionInGroup(node, group) < 0) {
        groups_[group].emplace_back(node);
    }
}

void EventsManager::removeNodeFromGroup(DispatcherNode* node, const std::string& group) {
    if (const int position = getNodePositionInGroup(node, group); position >= 0) {
        Nodes& members = groups_[group];
        members.erase(members.begin() + position);
    }
}

int EventsManager::getNodePositionInGroup(const DispatcherNode* node,
                                          const std::string& group) const {
    const Nodes members = membersOf(group);
    const auto found = std::ranges::find(members, node, &Ref<DispatcherNode>::get);
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

DispatcherNode* EventsManager::getNode(const EventDispatcher& dispatcher, std::string_view type,
                                       const Listener& listener, bool useCapture) const {
    const auto found = std::ranges::find_if(nodes_, [&](const Ref<DispatcherNode>& node) {
        // A destroyed dispatcher reads as null here, so a new one at the same address does not
        // match its old nodes.
        return node->dispatcher.get() == &dispatcher && node->type == type &&
               node->useCapture == useCapture && node->listener == listener;
    });
    return found == nodes_.end() ? nullptr : found->get();
}

EventsManager::Nodes EventsManager::membersOf(const std::string& group) const {
    const auto found = groups_.find(group);
    return found == groups_.end() ? Nodes() : found->second;
}

} // namespace tv::kit

#pragma once

#include "kit/screens/DispatcherNode.hpp"
#include "runtime/display/Sprite.hpp"

#include <map>

namespace tv::kit {

// A sprite that keeps track of the listeners it adds, so that it can stop one, a group or all.
class EventsManager : public Sprite {
public:
    // The everyday forms, with a method of this object or a lambda:
    //     addListener(UI().child("playBtn"), event::click, &StartScreen::onPlay);
    template <class Function>
    void addListener(EventDispatcher& dispatcher, std::string_view type, Function function) {
        addListener(dispatcher, type, own(std::move(function)));
    }
    template <class Method, class Owner>
    void removeListener(EventDispatcher& dispatcher, std::string_view type, Method Owner::*method) {
        removeListener(dispatcher, type, own(method));
    }

    // A listener that is known already is only started again, and joins the groups.
    void addListener(EventDispatcher& dispatcher, std::string_view type, const Listener& listener,
                     const GroupNames& groups = {"noGroup"}, bool autoAdd = true,
                     bool useCapture = false);
    // Removing stops a listener, unless `autoRemove` is false, and takes it out of its groups.
    // Only removeAll() forgets it.
    void removeListener(EventDispatcher& dispatcher, std::string_view type,
                        const Listener& listener, bool autoRemove = true, bool useCapture = false,
                        bool autoRemoveFromAllGroup = true,
                        const GroupNames& groupsToRemoveFrom = {});
    void removeNode(DispatcherNode* node, bool autoRemove = true,
                    bool autoRemoveFromAllGroup = true, const GroupNames& groupsToRemoveFrom = {});
    void removeAllFromGroup(const std::string& group, bool autoRemove = true);
    void removeAll(bool autoRemove = true);

    // A suspended listener stays in its groups.
    void suspend(EventDispatcher& dispatcher, std::string_view type, const Listener& listener,
                 bool useCapture = false);
    void suspendAllFromGroup(const std::string& group);
    void resume(EventDispatcher& dispatcher, std::string_view type, const Listener& listener,
                bool useCapture = false);
    void resumeAllFromGroup(const std::string& group);

    // The empty name is never a group.
    void addNodeToGroup(DispatcherNode* node, const std::string& group);
    void removeNodeFromGroup(DispatcherNode* node, const std::string& group);
    // From 0; -1 if it is not there.
    int getNodePositionInGroup(const DispatcherNode* node, const std::string& group) const;
    DispatcherNode* getNode(const EventDispatcher& dispatcher, std::string_view type,
                            const Listener& listener, bool useCapture = false) const;

private:
    using Nodes = std::vector<Ref<DispatcherNode>>;

    template <class Method, class Owner>
    Listener own(Method Owner::*method) {
        return Listener(static_cast<Owner*>(this), method);
    }
    template <class Function>
    Listener own(Function function) {
        return Listener(this, std::move(function));
    }

    Nodes membersOf(const std::string& group) const;
    void forgetOrphans();

    Nodes nodes_;
    std::map<std::string, Nodes> groups_;
};

} // namespace tv::kit

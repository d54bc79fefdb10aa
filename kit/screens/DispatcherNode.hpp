#pragma once

#include "runtime/core/EventDispatcher.hpp"

namespace tv::kit {

class EventsManager;

using GroupNames = std::vector<std::string>;

// One registration of an EventsManager. Starting and stopping do nothing once its dispatcher is
// destroyed.
class DispatcherNode : public Object {
public:
    DispatcherNode(EventsManager& manager, EventDispatcher& dispatcher, std::string_view type,
                   Listener listener, GroupNames groups, bool useCapture);

    void startEvent();
    void stopEvent();
    void addToGroups(const GroupNames& names);
    // "All" are the groups that it was made with, and none that it joined later.
    void removeFromGroups(bool removeFromAllGroups = true,
                          const GroupNames& groupsToRemoveFrom = {});

    const Weak<EventDispatcher> dispatcher;
    const std::string type;
    const Listener listener;
    const bool useCapture;
    const GroupNames groups;

private:
    EventsManager& eManager_;
};

} // namespace tv::kit

#pragma once

#include "runtime/core/Context.hpp"
#include "runtime/services/Analytics.hpp"

namespace tv {

// The hub's class-level state. The hub publishes it by name, so that a module reaches it even
// before it has been handed the package object.
struct PackageStatics : Object {
    static constexpr const char* publishedName = "PackageClass";

    // Null for a chapter that runs without the hub.
    static PackageStatics* find() {
        return dynamic_cast<PackageStatics*>(context().findPublished(publishedName));
    }

    bool isSoundMuted = false;

    // An event that goes straight to the usage-analytics client, not through the package object,
    // so also before the hand-over. The hub has switched that client's event logging off, so it
    // records none; the driver shows them all the same.
    virtual void logUsageEvent(const std::string& /*name*/, const EventProperties& /*props*/) {}
};

} // namespace tv

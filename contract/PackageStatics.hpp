#pragma once

#include "runtime/core/Context.hpp"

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
};

} // namespace tv

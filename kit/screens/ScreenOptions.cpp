/*
 * Holds the module's screen options as an attachment of its scope, with defaults until they are
 * set.
 */
#include "kit/screens/ScreenOptions.hpp"

#include "runtime/core/Scope.hpp"

namespace tv::kit {

ScreenOptions& screenOptions() {
    struct Holder : Object {
        using Object::Object;
        ScreenOptions options;
    };
    return thisScope().attachment<Holder>().options;
}

} // namespace tv::kit

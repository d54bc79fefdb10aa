/*
 * At a widget's end, stops the module's sounds if the options ask for it.
 */
#include "kit/screens/BaseObject.hpp"

#include "kit/screens/ScreenOptions.hpp"

namespace tv::kit {

void BaseObject::terminate() {
    if (screenOptions().widgetsStopSounds) {
        sounds().removeAllSounds();
    }
    StageBound::terminate();
}

} // namespace tv::kit

#pragma once

#include "chapters/dozelip/events/TimedEvent.hpp"

namespace tv::dozelip {

// The sprinklers, the housemother, the ambulance or the limousine, by the level.
Ref<TimedEvent> makeTimedEvent(MovieClip& game, const Level& level, Couple& couple);

} // namespace tv::dozelip

#pragma once

// What nearly all game code needs.
#include "runtime/core/Random.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/text/TextField.hpp"
#include "runtime/time/Timer.hpp"
#include "runtime/time/Tween.hpp"
#include "runtime/timeline/MovieClip.hpp"

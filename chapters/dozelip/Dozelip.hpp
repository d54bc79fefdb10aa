#pragma once

// Dozelip: hold to kiss, and let go before an onlooker looks.
//
//   DocumentClass_DZL  the module's root: store, load gate, level select
//   GameStage          the game clip, with a frame and a Screen for every other screen
//   play/              a level or an endless run
//   events/            each level's timed event
//   results/           the result and lose screens

#include "kit/Kit.hpp"

namespace tv::dozelip {

using kit::Hub;
using SoundManager_DZL = kit::SoundManager;

inline SoundManager_DZL& sounds() {
    return SoundManager_DZL::callBack();
}

// Sounds that do not depend on the level; the others are in Levels.hpp.
namespace sound {
constexpr std::string_view intro = "introLoop_DZL";
constexpr std::string_view gameOver = "gameoverLoop_DZL";
constexpr std::string_view kiss = "kissSfx_DZL";
constexpr std::string_view beep = "beepsfx_DZL";
constexpr std::string_view sprinklers = "sprinklerloop_DZL";
constexpr std::string_view ambulance = "ambulancesfx_DZL";
} // namespace sound

} // namespace tv::dozelip

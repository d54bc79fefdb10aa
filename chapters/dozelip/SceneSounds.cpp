/*
 * Turns cues that the game clip dispatches into sounds, so that the timeline needs to name only
 * the cue.
 */
#include "chapters/dozelip/SceneSounds.hpp"

#include "chapters/dozelip/Dozelip.hpp"

#include <array>

namespace tv::dozelip {
namespace {

struct SceneSound {
    std::string_view cue;
    std::string_view sound;
};

constexpr std::string_view telephone = "telephonesfx_DZL";

constexpr std::array<SceneSound, 8> sceneSounds{{
    {"openWindow", "windowopenSfx_DZL"},
    {"closeWindow", "windowcloseSfx_DZL"},
    {"GlassBreak", "glassBreakSfx_DZL"},
    {"switchSnd", "switchSfx_DZL"},
    {"gateClose", "gatecloseesfx_DZL"},
    {"gateOpen", "coughsfx_DZL"},
    {"SkidSoundPlay", "skidSfx_DZL"},
    {"startTelephone", telephone},
}};

} // namespace

void playSceneSoundsOf(Sprite& game) {
    for (const SceneSound& entry : sceneSounds) {
        // The listener keeps a reference to its entry, which is sound only because the table is
        // static.
        game.on(entry.cue, &game, [&entry] { sounds().playSound(entry.sound, false); });
    }
    // Uses the same constant as the starting cue, since the sound is removed by name.
    game.on("stopTelephone", &game, [] { sounds().removeSound(telephone); });
}

} // namespace tv::dozelip

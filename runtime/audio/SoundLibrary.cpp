/*
 * Looks up a sound by name, opens it once to learn its length and kind, and remembers the result.
 * Callers may keep the pointer, since map entries do not move.
 */
#include "runtime/audio/SoundLibrary.hpp"

#include "runtime/audio/Decoder.hpp"
#include "runtime/core/Context.hpp"

namespace tv {

const SoundData* SoundLibrary::find(std::string_view name) {
    if (const auto known = sounds_.find(name); known != sounds_.end()) {
        return &known->second;
    }
    const std::string key(name);
    const std::optional<std::string_view> bytes =
        scope().resources().find("sounds/" + key + ".ogg");
    if (!bytes) {
        return nullptr;
    }
    const Decoder decoder(*bytes);
    if (!decoder.isValid()) {
        context().reportFault("the sound " + key + " cannot be decoded");
        // Failures are not remembered, so the next request tries and reports again.
        return nullptr;
    }
    const double lengthMs = static_cast<double>(decoder.frameCount()) * 1000 / decoder.rate();
    return &(sounds_[key] = {key, *bytes, lengthMs, decoder.isLoop()});
}

} // namespace tv

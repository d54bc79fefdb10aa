#pragma once

#include "kit/sound/CustomSound.hpp"

namespace tv::kit {

struct SoundOptions {
    // The registry's first use sets the ambient playback mode.
    bool ambient = false;
    // Every mute and unmute writes the hub's isSoundMuted.
    bool tellsHub = false;
    // How long a mute or an unmute takes.
    double fadeSeconds = 0;
};

// The one door for a module's sounds: `SoundManager::callBack().playSound("kissSfx", false)`.
// It holds at most one sound of each name, and lasts as long as its module.
class SoundManager : public Object {
public:
    using Object::Object;

    static SoundManager& callBack();
    static void configure(const SoundOptions& options);

    // Does nothing for an unknown name, or while a sound of that name is registered.
    void playSound(std::string_view linkName, bool loop = true);
    void removeSound(std::string_view linkName);
    void removeAllSounds();
    // Removes all sounds, then starts this one in a loop.
    void switchMusic(std::string_view linkName);
    bool isRegistered(std::string_view linkName) const;

    // Music and effects alike run on in silence, and so keep their place in time.
    void muteAllMusic() { setMuted(true); }
    void unMuteAllMusic() { setMuted(false); }
    bool muteStatus() const { return muteStatus_; }
    // What a sound starts at. After a fade it is what the fade has ended on.
    double soundVolume() const { return soundVolume_; }

private:
    void setMuted(bool muted);
    void setRunningVolume(double volume);

    SoundOptions options_;
    bool used_ = false;
    bool muteStatus_ = false;
    double soundVolume_ = 1;
    double runningVolume_ = 1;
    std::vector<Ref<CustomSound>> inGameSound_;
};

inline SoundManager& sounds() {
    return SoundManager::callBack();
}

} // namespace tv::kit

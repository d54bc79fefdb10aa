#pragma once

#include "runtime/audio/SoundChannel.hpp"

namespace tv::kit {

class SoundManager;

// One entry of the sound registry. At its end it starts over, or else leaves the registry.
class CustomSound : public Object {
public:
    CustomSound(SoundManager& registry, std::string_view name, bool loop);
    ~CustomSound() override;

    const std::string& name() const { return name_; }

    // From the beginning, at the registry's volume.
    void playSound();
    void stopSound();
    // The sound goes on from where it is, heard or not.
    void setVolume(double volume);

private:
    void onCompleteSound();

    SoundManager& registry_;
    std::string name_;
    bool loop_;
    Ref<SoundChannel> soundChannel_;
};

} // namespace tv::kit

#include "hub/screens/VolumeControl_Main.hpp"

#include "hub/PackageClass.hpp"
#include "runtime/audio/Sound.hpp"

namespace tv::hub {

VolumeControl_Main::VolumeControl_Main(const ClipSource& source) : MovieClip(source) {
    showStatus();
    on(event::click, this, &VolumeControl_Main::onMute);
    // Some chapters take a press anywhere on the stage for a move in their game.
    on(event::press, this, [](Event& press) { press.stopImmediatePropagation(); });
}

void VolumeControl_Main::showStatus() {
    gotoAndStop(PackageClass::getInstance().muteStatus ? "on" : "off");
}

void VolumeControl_Main::onMute() {
    PackageClass& hub = PackageClass::getInstance();
    hub.muteStatus = !hub.muteStatus;
    setGlobalVolume(hub.muteStatus ? 1 : 0);
    hub.logEvent(hub.muteStatus ? "Sound ON" : "Sound OFF");
    showStatus();
}

} // namespace tv::hub

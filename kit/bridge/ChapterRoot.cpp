#include "kit/bridge/ChapterRoot.hpp"

#include "kit/bridge/DefaultRecord.hpp"

namespace tv::kit {

ChapterRoot::ChapterRoot(const SoundOptions& sound) {
    SoundManager::configure(sound);
    useTexts(defaultRecord());
}

void ChapterRoot::becomeRoot(Sprite& self) {
    setRoot(self);
    self.on(event::soundCue, &self, [](Event& cue) {
        // The hub's own clips have cues too, from another library.
        cue.stopPropagation();
        sounds().playSound(cue.text, false);
    });
}

void ChapterRoot::setPackageVars(PackageObject& package, const ChapterText& text) {
    useTexts(text);
    usePackage(package);
}

} // namespace tv::kit

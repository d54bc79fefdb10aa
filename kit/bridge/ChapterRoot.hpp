#pragma once

#include "contract/ChapterModule.hpp"
#include "kit/bridge/Hub.hpp"
#include "kit/sound/SoundManager.hpp"

#include <stdexcept>

namespace tv::kit {

// What every chapter's root does: it takes the hand-over, fills the keyed text fields and plays
// the clips' sound cues. The three kinds of root are built on it: ChapterDocument on the kit's
// timeline, ChapterMain of screens, and PlainRoot, which is neither.
class ChapterRoot : public ChapterModule, public Hub {
public:
    void setPackageVars(PackageObject& package, const ChapterText& text) override;

    // The module's root. It is not whole yet in the constructors of its first frame's children;
    // their frame scripts may ask for it.
    template <class Root>
    static Root& getInstance() {
        auto* root = dynamic_cast<Root*>(moduleRoot());
        if (root == nullptr) {
            throw std::logic_error("the chapter's root is not there yet");
        }
        return *root;
    }

protected:
    explicit ChapterRoot(const SoundOptions& sound = {});

    void becomeRoot(Sprite& self);
};

} // namespace tv::kit

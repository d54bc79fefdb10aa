/*
 * Runs a stage object once: arriving on the stage starts it, and leaving ends it and drops its
 * listeners.
 */
#include "kit/screens/StageBound.hpp"

#include <stdexcept>

namespace tv::kit {

StageBound::StageBound() {
    addListener(*this, event::addedToStage, &StageBound::init);
}

void StageBound::init() {
    // Taken off at once, so that a later return to the stage does not start it again.
    removeListener(*this, event::addedToStage, &StageBound::init);
    addListener(*this, event::removedFromStage, &StageBound::terminate);
    // Comes first, since BaseScreen finds its container here and initialize() may already switch
    // screens.
    prepare();
    initialize();
}

void StageBound::terminate() {
    removeAll();
    ui_ = nullptr;
    ended_ = true;
}

MovieClip& StageBound::UI() const {
    if (!ui_) {
        throw std::logic_error(ended_ ? "the UI is used after its end" : "no UI has been set");
    }
    return *ui_;
}

MovieClip& StageBound::setUI(std::string_view clipId, const Variables& variables) {
    const Ref<MovieClip> clip = makeClip(clipId, variables);
    ui_ = clip;
    return addChild(clip);
}

} // namespace tv::kit

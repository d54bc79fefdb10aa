/*
 * Writes the percentage as text and scales the bar to match, 45 to 0.45, while the clip lives.
 */
#include "kit/timeline/LoadingProgress.hpp"

#include "runtime/text/TextField.hpp"

namespace tv::kit {

void LoadingProgress::updateProgress(int percent) {
    if (clip_) {
        clip_->text("percentDisplay").setText(percent);
        clip_->child("bar").scaleX = percent / 100.0;
    }
}

} // namespace tv::kit

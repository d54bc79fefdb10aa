#pragma once

#include "runtime/display/Sprite.hpp"

namespace tv::kit {

// Drives a loading bar: a clip with the text `percentDisplay` and the child `bar`.
class LoadingProgress {
public:
    explicit LoadingProgress(Sprite& clip) : clip_(clip) {}

    void updateProgress(int percent);

private:
    Weak<Sprite> clip_;
};

} // namespace tv::kit

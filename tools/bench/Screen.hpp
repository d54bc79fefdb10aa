#pragma once

#include "runtime/render/Renderer.hpp"
#include "tools/drive/Driver.hpp"

namespace tv::bench {

constexpr ScreenSize screenSize{1440, 1080};

// Milliseconds of real time.
double realTime();

struct Timings {
    std::vector<double> values;

    // 0.5 is the median and 1 the longest.
    double quantile(double share) const;
};

// Draws every frame of a driven game, as the window would, and times it together with its tick.
class Screen {
public:
    explicit Screen(Driver& driver);
    ~Screen() { driver_.afterStep = nullptr; }

    // Draws what has changed, and notes the time since the last frame was done.
    void draw();
    // The frames since the last call.
    Timings takeFrames() { return std::exchange(frames_, {}); }

    // From now on, every so many frames are drawn once more, whole.
    void alsoRepaintEvery(int frames) { repaintEvery_ = frames; }
    const Timings& repaints() const { return repaints_; }

    // Frames that take longer than this are listed on stderr.
    double reportAboveMs = 1e9;

private:
    Driver& driver_;
    Image pixels_{screenSize.width, screenSize.height};
    Renderer renderer_;
    Timings frames_;
    Timings repaints_;
    int repaintEvery_ = 0;
    double lastDoneAt_ = realTime();
    std::optional<double> nextFrameTime_;
};

} // namespace tv::bench

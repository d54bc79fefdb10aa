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

// Draws every frame of a game, as the window would, and times it together with its tick.
class Screen {
public:
    // Whoever moves the engine's clock calls draw() after each frame's tick.
    Screen(Engine& engine, ScreenSize size);
    // Draws after each of the driver's frames.
    explicit Screen(Driver& driver, ScreenSize size = screenSize);
    ~Screen();

    // Draws what has changed, and notes the time since the last frame was done.
    void draw();
    // The frames since the last call.
    Timings takeFrames() { return std::exchange(frames_, {}); }

    // From now on, every so many frames are drawn once more, whole.
    void alsoRepaintEvery(int frames) { repaintEvery_ = frames; }
    const Timings& repaints() const { return repaints_; }
    // What the last frame showed.
    const Image& picture() const { return pixels_; }

    // Frames that take longer than this are listed on stderr.
    double reportAboveMs = 1e9;

private:
    Engine& engine_;
    Driver* driver_ = nullptr;
    Image pixels_;
    Renderer renderer_;
    Timings frames_;
    Timings repaints_;
    int repaintEvery_ = 0;
    double lastDoneAt_ = realTime();
    std::optional<double> nextFrameTime_;
};

} // namespace tv::bench

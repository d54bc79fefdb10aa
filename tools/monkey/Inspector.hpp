#pragma once

#include "runtime/render/Renderer.hpp"
#include "tools/drive/Driver.hpp"

#include <set>

namespace tv::monkey {

// How far the monkey has got.
struct Reach {
    // A screen is told by the buttons on it.
    std::set<std::string> screens;
    std::set<std::string> analytics;
    std::set<std::string> sounds;

    std::size_t size() const { return screens.size() + analytics.size() + sounds.size(); }
};

enum class Drawing { NowAndThen, Never };

// Watches a game for what is wrong though nothing crashes, and notes what it sees.
class Inspector {
public:
    Inspector(Driver& driver, Reach& reach, Drawing drawing);
    ~Inspector() { driver_.afterStep = nullptr; }

    // Throws std::runtime_error for an unknown sound, or a text on show that does not fit.
    void inspect();
    // Draws the next frames, as a window would.
    void draw(int frames) { framesToDraw_ = frames; }

private:
    void afterStep();
    void readEvents();

    Driver& driver_;
    Reach& reach_;
    Drawing drawing_;
    Image pixels_;
    Renderer renderer_;
    int framesToDraw_ = 0;
    double inspectedAt_ = 0;
};

} // namespace tv::monkey

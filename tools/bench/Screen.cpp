/*
 * Draws a game's frames into an image and times them. Each time runs from the end of one draw() to
 * the end of the next one's rendering, so it holds the tick between them but neither repaints nor
 * idle work. With a driver, draw() hangs on its afterStep hook, which refers to this object and is
 * cleared when it goes.
 */
#include "Screen.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tv::bench {

double realTime() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceBoot).count();
}

double Timings::quantile(double share) const {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // The nearest rank: of 5 values, 0.5 picks index 2 and 0.99 picks 4. With no values, at()
    // throws.
    return sorted.at(
        static_cast<std::size_t>(std::lround(share * (static_cast<double>(sorted.size()) - 1))));
}

Screen::Screen(Engine& engine, ScreenSize size)
    : engine_(engine), pixels_(size.width, size.height), renderer_(engine) {}

Screen::Screen(Driver& driver, ScreenSize size) : Screen(driver.engine(), size) {
    driver_ = &driver;
    driver.afterStep = [this] {
        const std::optional<double> next = engine_.nextFrameTime();
        // A step that leaves the next frame's time as it was draws nothing.
        if (std::exchange(nextFrameTime_, next) != next) {
            draw();
        }
    };
}

Screen::~Screen() {
    if (driver_ != nullptr) {
        driver_->afterStep = nullptr;
    }
}

void Screen::draw() {
    renderer_.render(pixels_.canvas());
    const double drawnAt = realTime();
    frames_.values.push_back(drawnAt - lastDoneAt_);
    if (frames_.values.back() > reportAboveMs) {
        std::fprintf(stderr, "%.1f ms at %.0f\n", frames_.values.back(), engine_.now());
    }
    if (repaintEvery_ > 0 && frames_.values.size() % repaintEvery_ == 0) {
        renderer_.invalidate();
        renderer_.render(pixels_.canvas());
        repaints_.values.push_back(realTime() - drawnAt);
    }
    // The rest of the frame's time, which the window spends in the same way.
    engine_.useIdleTime();
    lastDoneAt_ = realTime();
}

} // namespace tv::bench

#pragma once

#include "chapters/arrowbee/level/LevelTable.hpp"
#include "runtime/core/Signal.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::arrowbee {

// Three boxes of arrows. It shows the registry's counts, and leaves the player's choice there.
class Inventory1 : public MovieClip {
public:
    explicit Inventory1(const BoxKinds& kinds);

    // "hide", on every selection.
    Signal arrSignal;

    // Ends the refresh and the touches.
    void destroy();

private:
    // Boxes count from 0.
    template <class T = DisplayObject>
    T& part(const char* stem, int box) const {
        return child<T>(stem + std::to_string(box + 1));
    }

    void refresh();
    void leaveEmptyBox();
    void configArrows();
    void select(int chosen);

    BoxKinds kinds_;
    int selected_ = 0;
};

} // namespace tv::arrowbee

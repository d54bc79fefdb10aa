#pragma once

#include "platform/services/OverlayViews.hpp"
#include "platform/services/games/Achievement.hpp"

namespace tv {

// Every achievement, earned or not. The list scrolls by dragging it or its bar, by the wheel and
// by the arrow keys.
class AchievementsScreen : public FullScreenView {
public:
    explicit AchievementsScreen(std::span<const Achievement> achievements);

    void onKey(Key key) override;

private:
    enum class Drag { None, List, Bar };

    void onListPress(Event& press);
    void onBarPress(Event& press);
    void onMove(Event& move);
    void scrollTo(double offset);
    double offset() const { return -cards_.y; }

    Sprite& cards_;
    // Its frames run from the top of the list to the bottom.
    MovieClip& bar_;
    double maxOffset_ = 0;
    Drag drag_ = Drag::None;
    // Where the finger holds the list, from the list's top.
    double grip_ = 0;
};

} // namespace tv

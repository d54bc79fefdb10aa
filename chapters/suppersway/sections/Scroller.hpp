#pragma once

#include "runtime/display/Sprite.hpp"

#include <functional>

namespace tv::suppersway {

// The two arrows that move a strip for as long as one of them is held. The strip, its limits and
// its step are the game's shared scroll state, set when a tab opens.
class Scroller {
public:
    // `rightStop` gives the tracked x beyond which the right arrow moves the strip no further.
    // Making one sets the shared scroll state afresh, with its step per frame.
    Scroller(Sprite& owner, std::function<int()> rightStop, std::function<void()> onPress,
             int step);

    // Arms both arrows for the strip that is `Game::addMc`.
    void listen(DisplayObject& left, DisplayObject& right);

private:
    void press(bool left);
    void release(bool left);
    void stopBoth();
    void onFrame();

    Sprite& owner_;
    std::function<int()> rightStop_;
    std::function<void()> onPress_;
    bool running_ = false;
};

} // namespace tv::suppersway

#pragma once

#include "chapters/globesmack/screens/EndScreen.hpp"

namespace tv::globesmack {

// The target is reached: stores the stars, and opens the next city or ends the chapter.
class GBS_GameWinScreen : public EndScreen {
private:
    void initialize() override;
    void onNext();
};

} // namespace tv::globesmack

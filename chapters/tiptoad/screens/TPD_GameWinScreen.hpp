#pragma once

#include "chapters/tiptoad/screens/EndScreen.hpp"

namespace tv::tiptoad {

// Out of the room: opens the next one, or completes the chapter.
class TPD_GameWinScreen : public EndScreen {
private:
    void initialize() override;
    void onNext();
};

} // namespace tv::tiptoad

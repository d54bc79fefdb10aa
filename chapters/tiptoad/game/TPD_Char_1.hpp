#pragma once

#include "chapters/tiptoad/game/TPD_Character.hpp"

namespace tv::tiptoad {

// A watcher who never stops looking. Their radar moves by its own animation, and leaves the path
// clear for part of each round.
class TPD_Char_1 : public TPD_Character {
public:
    using TPD_Character::TPD_Character;

    // A catch changes nothing: the radar goes on as it was.
    void onCaught() override {}

private:
    void start() override { setState(STATE_LOOK); }
};

} // namespace tv::tiptoad

#pragma once

#include "chapters/tiptoad/screens/EndScreen.hpp"

namespace tv::tiptoad {

// Caught three times, or out of time. Nothing is locked again.
class TPD_GameOverScreen : public EndScreen {
private:
    void initialize() override;
};

} // namespace tv::tiptoad

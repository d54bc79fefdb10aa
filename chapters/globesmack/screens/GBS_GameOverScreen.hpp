#pragma once

#include "chapters/globesmack/screens/EndScreen.hpp"

namespace tv::globesmack {

// The lives are gone: the couple of the city has parted.
class GBS_GameOverScreen : public EndScreen {
private:
    void initialize() override;
};

} // namespace tv::globesmack

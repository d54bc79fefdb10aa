#pragma once

#include "chapters/hideahoo/screens/HDH_EndScreen.hpp"

namespace tv::hideahoo {

// A wrong box, or no box before the clock ran out.
class HDH_GameOverScreen : public HDH_EndScreen {
private:
    void initialize() override;
};

} // namespace tv::hideahoo

#pragma once

#include "chapters/flaskflirt/screens/KVB_EndScreen.hpp"

namespace tv::flaskflirt {

// The clock ran out: a word of cheer for another go.
class KVB_GameOverScreen : public KVB_EndScreen {
private:
    void initialize() override;
};

} // namespace tv::flaskflirt

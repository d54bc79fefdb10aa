#pragma once

#include "chapters/flaskflirt/screens/KVB_EndScreen.hpp"

namespace tv::flaskflirt {

// All four flasks are full: the hidden one is named, and the next level opens.
class KVB_GameWinScreen : public KVB_EndScreen {
private:
    void initialize() override;
    void onNext();
};

} // namespace tv::flaskflirt

#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::flaskflirt {

// Four level buttons; a locked one shows its lock and takes no tap.
class KVB_SelectionScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void onLevel(unsigned level);
};

} // namespace tv::flaskflirt

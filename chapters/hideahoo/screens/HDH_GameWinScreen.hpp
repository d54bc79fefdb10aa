#pragma once

#include "chapters/hideahoo/screens/HDH_EndScreen.hpp"

namespace tv::hideahoo {

// The sweetheart is found: stars by the time it took, the next level opens.
class HDH_GameWinScreen : public HDH_EndScreen {
private:
    void initialize() override;
    void grantAchievements(int level);
    void onNext();
};

} // namespace tv::hideahoo

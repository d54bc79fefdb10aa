#pragma once

#include "kit/screens/ChapterMain.hpp"

namespace tv::globesmack {

// Globesmack: heart bubbles to burst in five cities, one level each.
class GBS_Main : public kit::ChapterMain {
public:
    GBS_Main();

private:
    void initMain() override;
};

} // namespace tv::globesmack

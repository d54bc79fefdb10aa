#pragma once

#include "kit/timeline/ORVLevelSelect.hpp"

namespace tv::gownglow {

// The level select: seven tiles with their star bands, the stars of all levels and the total.
class LevelSelect_GWZ : public kit::ORVLevelSelect {
public:
    using ORVLevelSelect::ORVLevelSelect;

    void init() override;

private:
    void dressTile(const kit::LevelData& tile) override;
};

} // namespace tv::gownglow

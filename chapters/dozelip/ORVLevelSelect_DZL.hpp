#pragma once

#include "kit/timeline/ORVLevelSelect.hpp"

namespace tv::dozelip {

// The kit's level select, with the tally of stars and the total score.
class ORVLevelSelect_DZL : public kit::ORVLevelSelect {
public:
    using ORVLevelSelect::ORVLevelSelect;

    void init() override;

private:
    void dressTile(const kit::LevelData& tile) override;
};

} // namespace tv::dozelip

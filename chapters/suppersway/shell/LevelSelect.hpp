#pragma once

#include "kit/timeline/ORVLevelSelect.hpp"

namespace tv::suppersway {

// Six suitors, each tile with his portrait and the best stars reached with him.
class LevelSelect : public kit::ORVLevelSelect {
public:
    using ORVLevelSelect::ORVLevelSelect;

    void init() override;

private:
    void dressTile(const kit::LevelData& tile) override;
};

} // namespace tv::suppersway

#pragma once

#include "kit/screens/StageBound.hpp"

namespace tv::kit {

// A widget inside a screen.
class BaseObject : public StageBound {
protected:
    void terminate() override;
};

} // namespace tv::kit

#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::globesmack {

// What the two end screens share: their labels and the ways onward.
class EndScreen : public kit::BaseScreen {
protected:
    // The message, and the labels of replay, level select and rate us.
    void label(std::string_view messageField, std::string_view messageKey,
               const std::string& replayButton, const std::string& levelSelectButton);
    void takeReplayTaps(const std::string& replayButton, const std::string& levelSelectButton);
    void takeHubTaps();
    void replay();
};

} // namespace tv::globesmack

#pragma once

#include "kit/screens/BaseObject.hpp"

namespace tv::flaskflirt {

// One feeling on its way between the two: a base that rides, or the mix where two bases meet.
class KVB_Emoticon : public kit::BaseObject {
public:
    KVB_Emoticon(int type, bool isComb) : type(type), isComb(isComb) {}

    const int type;
    const bool isComb;
    // Tapped in this ride.
    bool clicked = false;

private:
    void initialize() override;
};

} // namespace tv::flaskflirt

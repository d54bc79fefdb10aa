#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

class PackageClass;

// Asks for a rating in return for the locked chapters. It lies on the grid, and only there.
class RatePopup : public Object {
public:
    explicit RatePopup(PackageClass& hub) : hub_(hub) {}

    void showPopUp();
    void hidePopup();
    bool isShown() const { return popup().visible; }

private:
    MovieClip& popup() const;
    void onRateUs();

    PackageClass& hub_;
};

} // namespace tv::hub

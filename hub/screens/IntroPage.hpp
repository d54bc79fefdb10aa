#pragma once

#include "runtime/core/Object.hpp"

namespace tv::hub {

class PackageClass;

// The page between the splash and the grid. A tap anywhere goes on.
class IntroPage : public Object {
public:
    explicit IntroPage(PackageClass& hub) : hub_(hub) {}

    void gotoIntro();

private:
    void onPlayBtnClick();

    PackageClass& hub_;
};

} // namespace tv::hub

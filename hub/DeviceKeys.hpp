#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/core/Object.hpp"

namespace tv::hub {

class PackageClass;

// What the back key and the down arrow do on each screen.
class DeviceKeys : public Object {
public:
    explicit DeviceKeys(PackageClass& hub) : hub_(hub) {}

    void handleKeys(Event& keyDown);

private:
    void backOnGrid();

    PackageClass& hub_;
};

} // namespace tv::hub

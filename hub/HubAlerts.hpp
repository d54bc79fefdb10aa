#pragma once

#include "runtime/input/Alerts.hpp"

namespace tv::hub {

// The hub's alerts. On a device that offers none, nothing is shown.
class HubAlerts : public Object {
public:
    static bool areOffered();

    // No title and one button. The keys go on working.
    static void showMessage(const std::string& message, const std::string& button = "OK");
    // The hub ignores the keys until this one is answered.
    void showBlocking(Alert alert);
    void showNetConnectionAlert();

    bool alertVisible() const { return blocking_ > 0; }

private:
    int blocking_ = 0;
};

} // namespace tv::hub

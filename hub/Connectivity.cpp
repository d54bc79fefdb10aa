/*
 * Keeps the latest result of the connectivity probe and passes each report on to its own
 * listeners.
 */
#include "hub/Connectivity.hpp"

#include "hub/PackageClass.hpp"

namespace tv::hub {

Connectivity::Connectivity(PackageClass& hub) : hub_(hub) {
    monitor_.on(event::complete, this, &Connectivity::announceStatus);
}

bool Connectivity::requireOnline() {
    if (!available_) {
        hub_.alerts.showNetConnectionAlert();
    }
    return available_;
}

void Connectivity::announceStatus() {
    available_ = monitor_.isAvailable();
    // exchange gives the old flag, so only the first report is logged; later changes are still
    // announced.
    if (!std::exchange(connectionEventTriggered_, true)) {
        hub_.logEvent(available_ ? "Internet On" : "Internet Off");
    }
    dispatchEvent(event::complete);
}

} // namespace tv::hub

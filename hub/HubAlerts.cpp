/*
 * Shows alerts through the engine and counts the blocking ones that are still unanswered.
 * DeviceKeys reads that count through alertVisible.
 */
#include "hub/HubAlerts.hpp"

#include "runtime/Engine.hpp"

namespace tv::hub {

bool HubAlerts::areOffered() {
    return context().device().offersAlerts;
}

void HubAlerts::showMessage(const std::string& message, const std::string& button) {
    if (areOffered()) {
        engine().showAlert({"", message, {{button}}});
    }
}

void HubAlerts::showBlocking(Alert alert) {
    // Returns before anything is counted: an alert that is never shown could never be answered,
    // and the keys would stay dead.
    if (!areOffered()) {
        return;
    }
    for (AlertButton& button : alert.buttons) {
        // Wraps the button's own action. Only a button press lowers the count, so a blocking alert
        // needs at least one button.
        button.onPress = Listener(this, [this, answer = button.onPress] {
            // Lowered before the answer runs, so an answer that opens another blocking alert or
            // checks alertVisible finds the count right.
            --blocking_;
            answer();
        });
    }
    // A count, not a flag: with two alerts open, answering one leaves 1 and the keys stay blocked.
    ++blocking_;
    engine().showAlert(std::move(alert));
}

void HubAlerts::showNetConnectionAlert() {
    showBlocking({"Cannot Access Internet",
                  "Please check your internet connection and try again",
                  {{"Ok"}}});
}

} // namespace tv::hub

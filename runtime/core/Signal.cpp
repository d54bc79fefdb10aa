#include "runtime/core/Signal.hpp"

namespace tv {

void Signal::dispatch(std::string_view value) {
    Event event("signal");
    event.text = value;
    // Struck off before any call, so that a callback that dispatches again is still called once.
    const std::vector<Entry> due = entries_;
    std::erase_if(entries_,
                  [](const Entry& entry) { return entry.once || entry.listener.isExpired(); });
    for (const Entry& entry : due) {
        entry.listener(event);
    }
}

} // namespace tv

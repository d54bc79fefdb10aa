#pragma once

#include "runtime/core/Event.hpp"

namespace tv::kit {

// An event with a whole number. A listener reads it with `ResultEvent::resultOf(event)`.
struct ResultEvent : Event {
    ResultEvent(std::string_view type, int result, bool bubbles = false)
        : Event(type, bubbles), result(result) {}

    static int resultOf(const Event& event) {
        return dynamic_cast<const ResultEvent&>(event).result;
    }

    int result;
};

} // namespace tv::kit

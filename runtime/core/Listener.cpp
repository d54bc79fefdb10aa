/*
 * Runs a listener's code for its owner and decides when two listeners are the same.
 */
#include "runtime/core/Listener.hpp"

#include "runtime/core/Context.hpp"

#include <exception>

namespace tv {

Listener::Code::Code(Scope& scope, std::function<void(Event&)> function)
    : Object(scope), function(std::move(function)) {}

void Listener::operator()(Event& event) const {
    // Liveness is tested first, because owner_->scope() needs an owner that still exists.
    if (owner_.live() == nullptr || !code_ || owner_->scope().isSilenced()) {
        return;
    }
    try {
        code_->function(event);
    } catch (const std::exception& error) {
        context().reportFault(error.what());
    }
}

void Listener::operator()() const {
    Event event("");
    (*this)(event);
}

bool Listener::operator==(const Listener& other) const {
    // Each construction from a method makes new code, so methods are compared by owner and the
    // bytes of the member pointer.
    return method_.empty() ? code_ == other.code_
                           : owner_ == other.owner_ && method_ == other.method_;
}

} // namespace tv

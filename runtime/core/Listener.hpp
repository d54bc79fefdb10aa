#pragma once

#include "runtime/core/Event.hpp"
#include "runtime/core/Object.hpp"

#include <functional>
#include <string>
#include <type_traits>

namespace tv {

// Something to call on behalf of an owner: one of its methods, or a lambda. Either takes an
// `Event&` or nothing. It does nothing once the owner is gone or its code is unloaded.
// The same method of the same owner is always the same listener; a lambda equals only its copies.
class Listener {
public:
    Listener() = default;

    template <std::derived_from<Object> Owner, class Function>
    Listener(Owner* owner, Function function) : owner_(static_cast<Object*>(owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            method_.assign(reinterpret_cast<const char*>(&function), sizeof function);
            code_ = make<Code>(thisScope(), [owner, function]([[maybe_unused]] Event& event) {
                if constexpr (std::is_invocable_v<Function, Owner*, Event&>) {
                    (owner->*function)(event);
                } else {
                    (owner->*function)();
                }
            });
        } else if constexpr (std::is_invocable_v<Function&, Event&>) {
            code_ = make<Code>(thisScope(), std::move(function));
        } else {
            code_ =
                make<Code>(thisScope(), [call = std::move(function)](Event&) mutable { call(); });
        }
    }

    // An exception ends only this call, and is reported as a fault.
    void operator()(Event& event) const;
    void operator()() const;

    bool operator==(const Listener& other) const;
    const Object* owner() const { return owner_.get(); }
    // True when it can never be called again.
    bool isExpired() const { return !owner_ || !code_; }

private:
    struct Code : Object {
        Code(Scope& scope, std::function<void(Event&)> function);
        std::function<void(Event&)> function;
    };

    Weak<Object> owner_;
    Ref<Code> code_;
    std::string method_;
};

} // namespace tv

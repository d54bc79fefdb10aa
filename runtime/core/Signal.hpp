#pragma once

#include "runtime/core/Listener.hpp"

#include <vector>

namespace tv {

// A list of callbacks that one sender calls, with at most one text. A callback is a method or a
// lambda that takes a `const std::string&` or nothing; like a listener, it ends with its owner.
//
//     level.winSignal.addOnce(this, &GameScreen::onWin);
class Signal {
public:
    template <class Owner, class Function>
    void add(Owner* owner, Function function) {
        entries_.push_back({listener(owner, std::move(function)), false});
    }
    template <class Owner, class Function>
    void addOnce(Owner* owner, Function function) {
        entries_.push_back({listener(owner, std::move(function)), true});
    }

    // Calls in the order of adding. What is added meanwhile waits for the next dispatch.
    void dispatch(std::string_view value = {});

private:
    struct Entry {
        Listener listener;
        bool once;
    };

    template <class Owner, class Function>
    static Listener listener(Owner* owner, Function function) {
        return {owner, [=]([[maybe_unused]] Event& event) mutable {
                    if constexpr (std::is_invocable_v<Function&, Owner*, const std::string&>) {
                        std::invoke(function, owner, event.text);
                    } else if constexpr (std::is_member_function_pointer_v<Function>) {
                        std::invoke(function, owner);
                    } else if constexpr (std::is_invocable_v<Function&, const std::string&>) {
                        function(event.text);
                    } else {
                        function();
                    }
                }};
    }

    std::vector<Entry> entries_;
};

} // namespace tv

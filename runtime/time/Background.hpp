#pragma once

#include "runtime/core/Context.hpp"
#include "runtime/time/Timer.hpp"

#include <future>
#include <memory>

namespace tv {

namespace detail {

template <class Owner, class Waiting>
void lookAt(Owner* owner, std::shared_ptr<Waiting> waiting) {
    constexpr double lookEveryMs = 10;
    setTimeout(lookEveryMs, owner, [owner, waiting] {
        const bool isReady =
            !context().platform().isRealTime() ||
            waiting->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isReady) {
            waiting->then(waiting->result.get());
        } else {
            lookAt(owner, waiting);
        }
    });
}

} // namespace detail

// Work that would hold up a frame, such as checking or syncing a large file, runs on a thread of
// its own, and `then` gets its result on the app's thread in a later event, while `owner` lasts.
// The work must touch nothing that the app's thread uses. On a virtual clock its result is waited
// for at the first look, so that a run replays exactly. An owner that goes waits for the work.
//     inBackground([bytes] { return check(bytes); }, this, [this](bool sound) { ... });
template <class Owner, class Work, class Then>
void inBackground(Work work, Owner* owner, Then then) {
    struct Waiting {
        std::future<std::invoke_result_t<Work>> result;
        Then then;
    };
    detail::lookAt(owner, std::make_shared<Waiting>(Waiting{
                              std::async(std::launch::async, std::move(work)), std::move(then)}));
}

} // namespace tv

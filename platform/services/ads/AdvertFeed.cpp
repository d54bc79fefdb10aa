/*
 * Fetches one house advert at a time and reports the outcome as an event. load() sends the unit,
 * format and turn, and onReply() takes the answer only if the clip library has a clip for its
 * chapter. A reply for the kept-off chapter leads straight to another request, up to a limit.
 * Unusable replies and failed requests meet in onFailure().
 */
#include "platform/services/ads/AdvertFeed.hpp"

#include "runtime/services/Advertising.hpp"
#include "runtime/storage/Value.hpp"
#include "runtime/timeline/ClipLibrary.hpp"

#include <algorithm>

namespace tv {

namespace {

// A back end that offers nothing else is not asked for ever.
constexpr int mostPassedOver = 3;

} // namespace

AdvertFeed::AdvertFeed(std::string host, std::string unitId, std::string format,
                       Ref<KeptOff> keptOff)
    : host_(std::move(host)), unitId_(std::move(unitId)), format_(std::move(format)),
      keptOff_(std::move(keptOff)) {}

void AdvertFeed::load() {
    if (std::exchange(loading_, true)) {
        return;
    }
    const FormFields query{{"unit", unitId_}, {"format", format_}, {"turn", std::to_string(turn_)}};
    const Ref<HttpRequest> request = HttpRequest::get(host_ + "/adverts?" + encodeForm(query));
    request->on(event::complete, this, &AdvertFeed::onReply);
    request->on(event::failure, this, &AdvertFeed::onFailure);
}

void AdvertFeed::onReply(Event& reply) {
    const Value answer = Value::parseJson(reply.text).value_or(Value());
    const int chapter = answer["chapter"].asInt(-1);
    const std::string clipId = format_ + "_" + std::to_string(chapter);
    if (!clipLibrary().has(clipId)) {
        onFailure();
        return;
    }
    ++turn_;
    // Cleared before load() below, which would otherwise return at once as if a request were still
    // under way.
    loading_ = false;
    if (chapter == keptOff_->chapter && ++passedOver_ <= mostPassedOver) {
        load();
        return;
    }
    // Three kept-off replies in a row are passed over; a fourth makes the count 4 and is reported
    // as a failure. Another chapter after three leaves it at 3, and is accepted.
    if (std::exchange(passedOver_, 0) > mostPassedOver) {
        onFailure();
        return;
    }
    advert_ = {clipId, answer["click_url"].asString(), chapter};
    delayMs_ = firstDelayMs;
    dispatchEvent(advertEvent::loaded);
}

void AdvertFeed::onFailure() {
    setTimeout(delayMs_, this, [this] {
        loading_ = false;
        dispatchEvent(advertEvent::failedToLoad);
    });
    // Failures in a row wait 1000, 2000, 4000 ms and so on up to 64000; a loaded advert sets the
    // wait back.
    delayMs_ = std::min(delayMs_ * 2, longestDelayMs);
}

} // namespace tv

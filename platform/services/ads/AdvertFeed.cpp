#include "platform/services/ads/AdvertFeed.hpp"

#include "runtime/services/Advertising.hpp"
#include "runtime/storage/Value.hpp"
#include "runtime/timeline/ClipLibrary.hpp"

#include <algorithm>

namespace tv {

AdvertFeed::AdvertFeed(std::string host, std::string unitId, std::string format)
    : host_(std::move(host)), unitId_(std::move(unitId)), format_(std::move(format)) {}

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
    const std::string clipId = format_ + "_" + std::to_string(answer["chapter"].asInt(-1));
    if (!clipLibrary().has(clipId)) {
        onFailure();
        return;
    }
    advert_ = {clipId, answer["click_url"].asString()};
    ++turn_;
    loading_ = false;
    delayMs_ = firstDelayMs;
    dispatchEvent(advertEvent::loaded);
}

void AdvertFeed::onFailure() {
    setTimeout(delayMs_, this, [this] {
        loading_ = false;
        dispatchEvent(advertEvent::failedToLoad);
    });
    delayMs_ = std::min(delayMs_ * 2, longestDelayMs);
}

} // namespace tv

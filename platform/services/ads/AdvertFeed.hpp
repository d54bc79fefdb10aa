#pragma once

#include "runtime/net/HttpRequest.hpp"
#include "runtime/time/Timer.hpp"

namespace tv {

// An advert of ours. Its pictures are clips of the app's library.
struct HouseAdvert {
    std::string clipId;
    std::string clickUrl;
    int chapter = -1;
};

// The chapter on show, which no advert of the network promotes meanwhile.
struct KeptOff : Object {
    int chapter = -1;
};

// Asks "<host>/adverts" which of our chapters an advertising unit shows next, and sends
// advertEvent::loaded or failedToLoad. Each failure in a row is reported later than the one
// before, since whoever hears of it may ask again at once.
class AdvertFeed : public EventDispatcher {
public:
    static constexpr double firstDelayMs = 1000;
    static constexpr double longestDelayMs = 64'000;

    // The advert for chapter n is the clip "<format>_<n>".
    AdvertFeed(std::string host, std::string unitId, std::string format, Ref<KeptOff> keptOff);

    // Joins a load that is under way.
    void load();
    // The one loaded last.
    const HouseAdvert& advert() const { return advert_; }
    // Whether it promotes the chapter on show. A feed passes over such adverts as they come.
    bool isKeptOff() const { return advert_.chapter == keptOff_->chapter && advert_.chapter >= 0; }

private:
    void onReply(Event& reply);
    void onFailure();

    std::string host_;
    std::string unitId_;
    std::string format_;
    Ref<KeptOff> keptOff_;
    int turn_ = 0;
    int passedOver_ = 0; // In a row.
    bool loading_ = false;
    double delayMs_ = firstDelayMs;
    HouseAdvert advert_;
};

} // namespace tv

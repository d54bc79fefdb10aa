#pragma once

#include "hub/ads/RemoteImage.hpp"
#include "runtime/storage/Value.hpp"

#include <deque>

namespace tv::hub {

// A sticker, or an also-play tile.
struct PromotionEntry {
    // Kept for the slot's life, so a new campaign changes what is on the screen.
    Ref<RemoteImage> loader;
    int index = 0;
    // Null until an entry has been taken.
    Value campaign;
    std::string image_url;
    std::string click_url;
};

// What the back end has said about advertising during this run. Its lists only grow.
class RemoteConfiguration {
public:
    // Each slot holds an image, so a reply must not decide how many there are.
    static constexpr int maxStickers = 20;

    // What is missing from a reply, or has the wrong type, changes nothing.
    void read(std::string_view reply);

    // In seconds.
    int _interstitialFrequency = 60;
    std::deque<PromotionEntry> yoyoList;
    // How many stickers the last reply had.
    int countYoyo = 0;
    std::deque<PromotionEntry> alsoPlayList;
};

} // namespace tv::hub

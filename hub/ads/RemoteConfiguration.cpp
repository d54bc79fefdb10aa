/*
 * Turns the back end's JSON reply into the interstitial interval and two lists of promotion slots.
 * Slots are reused by position: a new campaign refills a slot and loads its image into the same
 * loader, so a loader on display changes in place. Reading runs in order and stops at the first
 * gap, keeping what was taken before it.
 */
#include "hub/ads/RemoteConfiguration.hpp"

#include <algorithm>
#include <charconv>

namespace tv::hub {
namespace {

constexpr Rect stickerBox{0, 0, 150, 150};
constexpr Rect alsoPlayBox{-120, -105, 240, 210};
constexpr const char* alsoPlayKeys[] = {"one", "two",   "three", "four", "five",
                                        "six", "seven", "eight", "nine", "ten"};

// Of a number, or of a text that is one; otherwise 0.
int integerPartOf(const Value& value) {
    if (!value.isString()) {
        return value.asInt();
    }
    const std::string text = value.asString();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "90" gives 90, but "90s" gives 0, which read() takes as
    // no interval at all.
    return error == std::errc() && end == text.data() + text.size() ? Value(number).asInt() : 0;
}

int keyCountOf(const Value& entries) {
    return entries.isRecord() ? entries.size() : 0;
}

// False if there is no entry, which ends the reading of the reply.
bool take(std::deque<PromotionEntry>& slots, int index, const Value& entry, const Rect& box) {
    if (!entry.isRecord()) {
        return false;
    }
    // Callers count up from 0, so the index is at most one past the last slot, and one new slot is
    // enough.
    if (index == std::ssize(slots)) {
        slots.push_back({make<RemoteImage>(box), index});
    }
    PromotionEntry& slot = slots[index];
    const Value campaign = entry["campaign"];
    const bool isWellFormed = (campaign.isString() || campaign.isNumber()) &&
                              entry["image_url"].isString() && entry["click_url"].isString();
    // The campaign alone decides whether a slot is renewed. The same campaign in a later reply
    // does not fetch its image again, even with other addresses. A malformed entry leaves its slot
    // alone, and reading goes on.
    if (isWellFormed && campaign != slot.campaign) {
        slot.campaign = campaign;
        slot.image_url = entry["image_url"].asString();
        slot.click_url = entry["click_url"].asString();
        slot.loader->load(slot.image_url);
    }
    return true;
}

} // namespace

void RemoteConfiguration::read(std::string_view reply) {
    // Text that does not parse becomes a null value, which has no "result" record, so the reply is
    // ignored.
    const Value result = Value::parseJson(reply).value_or(Value())["result"];
    if (!result.isRecord()) {
        return;
    }
    if (const int seconds = integerPartOf(result["interstitial_timer"]); seconds != 0) {
        _interstitialFrequency = seconds;
    }

    const Value stickers = result["ingame_multi_promo"];
    // Keys count from "1". With "1", "2" and "4" the count is 3, the third turn looks for "3", and
    // its absence ends the reading before the also-play games.
    for (int i = 0; i < std::min(keyCountOf(stickers), maxStickers); ++i) {
        if (!take(yoyoList, i, stickers[std::to_string(i + 1)], stickerBox)) {
            return;
        }
    }
    countYoyo = keyCountOf(stickers);

    const Value games = result["more_games"];
    for (int i = 0; i < std::min<int>(keyCountOf(games), std::size(alsoPlayKeys)); ++i) {
        if (!take(alsoPlayList, i, games[alsoPlayKeys[i]], alsoPlayBox)) {
            return;
        }
    }
}

} // namespace tv::hub

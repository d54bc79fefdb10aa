#pragma once

#include <string_view>

// What a chapter dispatches on the stage for the hub.
namespace tv::stageEvent {
constexpr std::string_view showTopBanner = "SHOWTOPBANNER";
constexpr std::string_view showTopMiniBanner = "SHOWTOPMINIBANNER";
constexpr std::string_view showBottomBanner = "SHOWBOTBANNER";
constexpr std::string_view showBottomMiniBanner = "SHOWBOTMINIBANNER";
constexpr std::string_view hideBanner = "HIDEBANNER";
constexpr std::string_view checkInterstitial = "CHECKINTERSTITIAL";
constexpr std::string_view showYoYo = "SHOWYOYO";
constexpr std::string_view hideYoYo = "HIDEYOYO";
constexpr std::string_view showMoreGames = "SHOWMOREGAMES";
constexpr std::string_view rateUs = "RATEUS";
constexpr std::string_view achievements = "ACHIEVEMENTS";
constexpr std::string_view feedback = "FEEDBACK";
constexpr std::string_view chapterCompleted = "CHAPTER_COMPLETED";
// The hub does nothing on these two.
constexpr std::string_view rateApp = "RATEAPP";
constexpr std::string_view hideMiniBanner = "HIDEMINIBANNER";
} // namespace tv::stageEvent

// What the hub dispatches on a chapter's root.
namespace tv::lifeCycle {
constexpr std::string_view paused = "gamePaused";
constexpr std::string_view resumed = "gameResumed";
constexpr std::string_view closed = "gameClosed";
} // namespace tv::lifeCycle

#pragma once

namespace tv::gownglow {

// Six memory boards, then the dress-up finale.
constexpr int boardCount = 6;
constexpr int levelCount = 7;
constexpr int finaleLevel = 7;
// Three reward items for each board level.
constexpr int slotCount = 3;

} // namespace tv::gownglow

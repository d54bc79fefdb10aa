#pragma once

#include <array>

namespace tv::arrowbee {

// The number of a kind is also the frame of its picture.
enum class ArrowKind { Normal = 1, Double, Bomber, Ghost, Rubber, HeatSeeking, Follow, None };

// No level offers the follow arrow, so in the inventory its number marks a locked box.
constexpr ArrowKind lockedBox = ArrowKind::Follow;
constexpr int boxCount = 3;

// What level, camera, inventory and screens share, for the length of one visit to the chapter.
struct VarRegistry {
    // The highest and the lowest x of the level when it is moved.
    static inline double leftXLimit = 0;
    static inline double rightXLimit = 0;
    // The walls that a rubber arrow bounces off, in level coordinates.
    static inline double rubberArrowLXLimit = 0;
    static inline double rubberArrowRXLimit = 0;
    static inline int arrowLimit = 5;

    // What has been shown once already.
    static inline bool isTutSeen = false;
    static inline bool isDoubleUnlocked = false;
    static inline bool isGhostUnlocked = false;

    static inline ArrowKind currentArrowNumber = ArrowKind::None;
    // For each box of the inventory: whether it is the chosen one, its arrows left, and those used.
    static inline std::array<bool, boxCount> isBoxClicked{};
    static inline std::array<int, boxCount> boxNumber{};
    static inline std::array<int, boxCount> boxArrow{};
    // Set when an arrow leaves the bow, and cleared by the inventory.
    static inline bool isArrowShot = false;

    // Charges one arrow to the chosen box.
    static void DecrementArrows();
    // Forgets the choice and the counts.
    static void resetEverything();
};

} // namespace tv::arrowbee

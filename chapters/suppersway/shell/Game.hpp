#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/storage/LocalStore.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::suppersway {

class InGame;

// The game clip: the intro, the suitor's profile, and a section host for each invitation. Its
// class-level fields are what the sections of a date share.
class Game : public MovieClip {
public:
    explicit Game(const ClipSource& source);

    static void bindClips(ClipLibrary& library);

    // A whole number from minimum to maximum, both included.
    static int randRange(int minimum, int maximum);

    // The profile screen of the suitor in `gamelevel`.
    void CallAfterLevelSelect();
    // Drops the host of the date that is over, and its end screen with it.
    void removeIngame();

    int gamelevel = 0;
    int level = 1;

    // The date under way.
    static inline InGame* inGame = nullptr;
    static inline InGame* addInGame = nullptr;
    static inline LocalStore* shared = nullptr;
    static inline bool isTutorial = false;
    static inline int cur_level = 0;
    static inline int charNo = 1;

    // Targets: the make-up's and then the table's colours, the earrings' shape, the flower and the
    // suitor's favourite dishes.
    static inline int takeColorSec1 = 1;
    static inline int takeColorSec2 = 1;
    static inline int takeColorSec3 = 1;
    static inline int takeShape = 1;
    static inline int takeFlower = 1;
    static inline int takeEntree = 1;
    static inline int takeMainCour = 1;
    static inline int takeDrink = 1;
    static inline int takeDesert = 1;

    // Picks.
    static inline int dressCode = 0;
    static inline int selectCloth = 1;
    static inline int selectPlate = 1;
    static inline int selectCandle = 1;
    static inline int selectFlowers = 1;
    static inline int selectEntree = 1;
    static inline int selectMainCourse = 1;
    static inline int selectDrink = 1;
    static inline int selectDesert = 1;

    // Whether each pick is entirely right: outfit, lips, earrings, eyes; cloth, plate, candle,
    // flower; entree, main course, drink, dessert.
    static inline bool dress1 = false;
    static inline bool dress2 = false;
    static inline bool dress3 = false;
    static inline bool dress4 = false;
    static inline bool decor1 = false;
    static inline bool decor2 = false;
    static inline bool decor3 = false;
    static inline bool decor4 = false;
    static inline bool food1 = false;
    static inline bool food2 = false;
    static inline bool food3 = false;
    static inline bool food4 = false;

    static inline int dressPoints = 0;
    static inline int tablePoints = 0;
    static inline int kitchenPoints = 0;

    // The strip that the held scroll arrow moves, and where it may go.
    static inline MovieClip* addMc = nullptr;
    static inline Point dotPoint;
    static inline Point dotresult_point;
    static inline int startX = 0;
    static inline int moveX = 10;
    static inline bool isLeft = false;
    static inline bool isRight = false;

private:
    void resetShared();
    void onPlay();
    void onBack();
    void onInvite();

    MovieClip* intro_ = nullptr;
    MovieClip* profile_ = nullptr;
};

} // namespace tv::suppersway

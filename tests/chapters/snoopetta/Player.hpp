#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>
#include <random>

namespace tv::snoopetta {

// Plays a level by touches: through the instructions, the dress-up and the photos. In the photo
// phase all that she does answers what the screen showed `reactionMs` before, and her aim is off
// by a few units.
class Player {
public:
    enum class Shooting {
        Aims,     // Drags the viewfinder over each marker and shoots.
        AtRandom, // Shoots now and then, wherever the viewfinder is.
        Never,
    };

    explicit Player(Driver& driver);
    // Her aim's error follows the seed.
    void reseed(std::uint64_t seed) { random_.seed(seed); }

    double reactionMs = 300;
    Shooting shooting = Shooting::Aims;
    // At most this far off the marker, in units of the play area.
    double aimError = 8;

    // From the dress-up's instructions to the photo button.
    void dress();
    // On to the end panel; true for a win.
    bool playPhotos();
    bool finishLevel() {
        dress();
        return playPhotos();
    }

    // Carries the viewfinder's photo point to a point on the stage.
    void dragViewfinderTo(Point stagePoint);
    void shoot();

private:
    struct Sight {
        double time = 0;
        std::optional<Point> marker;
        bool nextButton = false;
        bool shutterCue = false; // The tutorial asks for the tap.
    };

    void pickFor(int level, const std::string& menu);
    Sight look();
    void act(const Sight& sight);

    Driver& driver_;
    std::deque<Sight> sights_;
    std::mt19937_64 random_;
    bool shotThisWindow_ = false;
    double nextRandomShot_ = 0;
};

// The level that each option of a menu suits, or 0.
int suits(const std::string& menu, int option);

} // namespace tv::snoopetta

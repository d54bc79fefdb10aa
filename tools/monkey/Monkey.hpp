#pragma once

#include "tools/monkey/Aim.hpp"
#include "tools/monkey/Inspector.hpp"

namespace tv::monkey {

constexpr const char* languages[] = {"en", "de", "fr", "it", "es", "pt", "in-ID"};

// What a monkey keeps from one launch of the game to the next.
struct Mind {
    Dice dice;
    Aim aim{dice};
    Reach reach;
    // Hears each command of the driver before it is run.
    std::function<void(const std::string& command)> onCommand;
};

// Plays a running game without rhyme or reason. Whatever goes wrong throws std::runtime_error.
class Monkey {
public:
    Monkey(Driver& driver, Mind& mind, Drawing drawing);

    // Visits the chapter at a grid position again and again, or without one roams the hub. It stops
    // wherever it is when the time is up, or when it has quit the game.
    void play(std::optional<int> position, double ms);
    // Plays on in the chapter that is open, unless it is thrown out.
    void stay(double ms);
    // By the back key and the buttons, as a player would. No module may be loaded then.
    void returnToGrid();

private:
    enum class Mood { Curious, Frantic, Holding, Swiping, Idle };

    void visit(int position, double ms);
    void roam(double ms);
    void act();
    void actInMood();
    void disturb();
    void answerAlert();
    void type();
    void tap(Point point, double heldMs);
    void drag(Point from, Point to, double ms);
    void wait(double ms);
    void run(const std::string& command);

    bool isInChapter() const;
    bool isOnOpenGrid();

    Driver& driver_;
    Mind& mind_;
    Dice& dice_;
    Aim& aim_;
    Inspector inspector_;
    Mood mood_ = Mood::Curious;
    double moodEndsAt_ = 0;
    double endsAt_ = 0;
    bool wantsToStay_ = false;
};

} // namespace tv::monkey

#pragma once

#include "chapters/dozelip/Dozelip.hpp"
#include "chapters/dozelip/Levels.hpp"

namespace tv::dozelip {

// Somebody who may catch the couple: an onlooker or the passer-by.
class Watcher {
public:
    enum class Step { Stays, Catches, HasLeft };

    virtual ~Watcher() = default;

    // Comes on stage under its warning mark.
    void enter();
    // One tick on stage.
    virtual Step step(bool coupleIsKissing) = 0;
    // After the catch pause.
    virtual void moveOn() = 0;

    std::string_view shout() const { return shout_; }

protected:
    Watcher(MovieClip& mark, std::string_view shout);
    virtual void appear() = 0;

private:
    MovieClip& mark_;
    std::string_view shout_;
};

// Comes to a window, looks around for a while and goes away.
class Onlooker : public Watcher {
public:
    enum class State { Idle, ComingIn, LookingAround, Caught, GoingOut };

    Onlooker(MovieClip& game, int number, std::string_view shout);

    Step step(bool coupleIsKissing) override;
    void moveOn() override { setState(State::GoingOut); }
    void setState(State state);
    // So many frames of the coming-in animation are skipped, past the first that it shows.
    void hurry(int frames) { hurry_ = frames; }

private:
    void appear() override { setState(State::ComingIn); }
    Step lookAround(bool coupleIsKissing);
    bool phaseIsOver() const { return clip_.clip("currentMc").isOnLastFrame(); }

    MovieClip& clip_;
    State currentState_ = State::Idle;
    int timer_ = 0;
    int hurry_ = 0;
};

// Crosses the scene, and catches anywhere inside the zone of its walk.
class PasserBy : public Watcher {
public:
    PasserBy(MovieClip& game, const Level& level);

    Step step(bool coupleIsKissing) override;
    void moveOn() override { clip_.gotoAndStop("WALKING"); }

private:
    void appear() override;

    MovieClip& clip_;
    Walk walk_;
};

} // namespace tv::dozelip

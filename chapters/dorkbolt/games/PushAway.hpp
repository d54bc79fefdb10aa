#pragma once

#include "chapters/dorkbolt/Levels.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::dorkbolt {

// After a bump the creep closes in, and every press pushes him back. However that ends, the scene
// closes and sends event::complete.
class PushAway : public MovieClip {
public:
    explicit PushAway(const ClipSource& source) : MovieClip(source) {}

    void init(const PushRules& rules, int creepKind);

private:
    void geekEvenEnterFrame();
    void onDown();
    void onUp();

    void showNearness(int frame);
    void crumpleParasol();
    void moveBar(double by);
    void makeContact();
    void watchForPucker();
    void pushAway();
    void closeAfter(double ms);

    int distance() const;
    bool showsCard() const { return child("geek_Tuto").visible; }
    MovieClip& player() const { return clip("player1_mc"); }
    MovieClip& face() const { return clip("player1_mc.head_mc.face_mc"); }
    MovieClip& creepAnimation() const { return clip("geek_mc.char_mc"); }
    DisplayObject& fill() const { return child("geekBar.scale_mc"); }

    PushRules rules_{};
    bool moving_ = false; // A press is held.
};

} // namespace tv::dorkbolt

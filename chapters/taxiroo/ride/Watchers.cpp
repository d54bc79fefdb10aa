/*
 * Frame scripts drive the watchers, the couple and the snow: when a clip's timeline reaches a
 * chosen frame, the script there plays or removes a sound, stops the clip or reports to the
 * enclosing TaxiRide. A look passes through its frames in order, from warning to watching,
 * breaking the kiss and looking away, and the ride is told of the last three. The snow and the
 * frame rate readout keep their own state and tell the ride nothing.
 */
#include "chapters/taxiroo/ride/Watchers.hpp"

#include "chapters/taxiroo/ride/TaxiRide.hpp"
#include "kit/Kit.hpp"

#include <cmath>
#include <numbers>

namespace tv::taxiroo {
namespace {

constexpr std::string_view warningSound = "KVB_misslebeep3Sound";

// The watchers act only while they are part of the ride on the screen.
template <class Function>
void onRide(const DisplayObject& watcher, Function function) {
    // The ride is searched for at each call instead of being kept, so a watcher outside a ride
    // reports to nobody, though its sounds still play.
    if (auto* ride = watcher.ancestor<TaxiRide>()) {
        function(*ride);
    }
}

} // namespace

DriverLook::DriverLook(const ClipSource& source) : MovieClip(source) {
    addFrameScript(frames.warns, this, [] { kit::sounds().playSound(warningSound, false); });
    addFrameScript(frames.dropsWarning, this, [] { kit::sounds().removeSound(warningSound); });
    // With the driver's frames, watching holds from 18 to 52 and the kiss is stopped at 31, which
    // is 13 frames, or about 0.43 seconds at 30 frames a second, into the look.
    addFrameScript(frames.watches, this,
                   [this] { onRide(*this, [](TaxiRide& ride) { ride.checkWatcher(true); }); });
    addFrameScript(frames.breaksKiss, this,
                   [this] { onRide(*this, [](TaxiRide& ride) { ride.breakKiss(); }); });
    addFrameScript(frames.stopsWatching, this,
                   [this] { onRide(*this, [](TaxiRide& ride) { ride.checkWatcher(false); }); });
    addFrameScript(frames.ends, this, [this] {
        stop();
        // The look is a clip inside the driver, so the enclosing clip has to be sent back to
        // "drive"; stopping this one would leave him turned round.
        if (auto* driver = ancestor<MovieClip>()) {
            onRide(*this, [driver](TaxiRide&) { driver->gotoAndStop("drive"); });
        }
    });
}

Vehicle::Vehicle(const ClipSource& source, LookFrames frames) : MovieClip(source) {
    addFrameScript("steady", this, [this] {
        stop();
        // Sent back here when the pass ends, it looks no more.
        if (std::exchange(arrived_, true)) {
            return;
        }
        onRide(*this, [this](TaxiRide& ride) { ride.vehicleArrived(*this); });
    });
    addFrameScript(frames.warns, this, [] { kit::sounds().playSound(warningSound, false); });
    addFrameScript(frames.dropsWarning, this, [] { kit::sounds().removeSound(warningSound); });
    addFrameScript(frames.watches, this,
                   [this] { onRide(*this, [](TaxiRide& ride) { ride.vehicleWatches(); }); });
    addFrameScript(frames.breaksKiss, this,
                   [this] { onRide(*this, [](TaxiRide& ride) { ride.breakKiss(); }); });
    addFrameScript(frames.stopsWatching, this,
                   [this] { onRide(*this, [](TaxiRide& ride) { ride.deactiveObstacle(); }); });
    addFrameScript(frames.ends, this, [this] { stop(); });
}

Couple::Couple(const ClipSource& source) : MovieClip(source) {
    addFrameScript("reset", this, [this] {
        stop();
        kit::sounds().removeSound("KVB_suckingSound");
    });
    addFrameScript("kiss", this, [this] {
        stop();
        kit::sounds().playSound("KVB_suckingSound", false);
    });
    addFrameScript("angry", this, [this] {
        stop();
        // "angry" and "reset" both remove the kissing sound, so it ends whichever way the kiss
        // does.
        kit::sounds().removeSound("KVB_suckingSound");
    });
}

HeartBreak::HeartBreak(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, [] { kit::sounds().playSound("KVB_heartBrkSound", false); });
    addFrameScript(16, this, [this] {
        stop();
        kit::sounds().removeSound("KVB_heartBrkSound");
        if (auto* couple = ancestor<Couple>()) {
            couple->gotoAndStop("reset");
        }
    });
}

namespace {

constexpr int flakeCount = 30;
constexpr double startX = 650;
constexpr double startY = 490;

} // namespace

SnowFall::SnowFall(const ClipSource& source) : MovieClip(source) {
    // Held on frame 1, the clip has no flakes until something moves it to frame 2.
    addFrameScript(1, this, [this] { stop(); });
    addFrameScript(2, this, [this] {
        stop();
        for (int i = 0; i < flakeCount; ++i) {
            Ref<MovieClip> flake = makeClip("snow");
            flake->name = "snow_m" + std::to_string(i);
            flake->setTouchable(false);
            addChild(flake);
        }
    });
}

SnowFlake::SnowFlake(const ClipSource& source) : MovieClip(source) {
    setScale((50 + randomUnit() * 100) / 100);
    // For a random value from 0 to 1, x starts between -650 and 1300, wider than the 650 the
    // flakes fall across, and y between -10 and 480.
    x = -startX + randomUnit() * 3 * startX;
    y = -10 + randomUnit() * startY;
    speed_ = 5 + randomUnit() * 2;
    swayStep_ = -std::numbers::pi + randomUnit() * std::numbers::pi;
    on(event::enterFrame, this, &SnowFlake::fall);
}

void SnowFlake::fall() {
    swayAngle_ += swayStep_;
    // The constant part is (400 - 325) / 50 = 1.5, and the cosine adds -1 to 1, so a flake moves
    // left by 0.5 to 2.5 a frame and never right.
    x -= std::cos(swayAngle_ * std::numbers::pi / 180) + (400 - startX / 2) / 50;
    y += speed_;
    if (x > startX + 50) {
        x = -45;
        y = randomUnit() * startY * 2;
    }
    if (x < -50) {
        x = startX + 45;
        y = randomUnit() * startY * 2;
    }
    // Tested last because the side wraps may pick a y of up to 980: a flake put at 490 or lower
    // goes straight back above the top with a new x.
    if (y >= startY) {
        y = -50;
        x = -startX + randomUnit() * 3 * startX;
    }
}

FrameRateReadout::FrameRateReadout(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, [this] {
        countStartedAt_ = lastTick_ = now();
        count_ = 0;
        text("tf").setText("...");
    });
    addFrameScript(2, this, &FrameRateReadout::tick);
    addFrameScript(3, this, [this] { gotoAndPlay(2); });
}

void FrameRateReadout::tick() {
    const double time = now();
    const double frameTime = time - lastTick_;
    lastTick_ = time;
    // The rate is the number of ticks counted in a window of at least 1000 ms, so the text shows 0
    // FPS until the first window closes.
    if (time - countStartedAt_ >= 1000) {
        shownRate_ = count_;
        count_ = 0;
        countStartedAt_ = time;
    } else {
        ++count_;
    }
    text("tf").setText(std::to_string(shownRate_) + " FPS / " +
                       std::to_string(static_cast<int>(frameTime)) + " MS");
    DisplayObject& bar = child("iBar");
    // The bar goes a fifth of the way to five times the frame time at each tick, which smooths out
    // spikes: from 1, a frame of 33 ms takes it to 1 + (165 - 1) / 5 = 33.8.
    bar.scaleX += (frameTime * 5 - bar.scaleX) / 5;
}

} // namespace tv::taxiroo

#pragma once

#include "runtime/core/Listener.hpp"
#include "runtime/time/Ease.hpp"

#include <optional>
#include <vector>

namespace tv {

class MotionPath;

// Takes properties of a target from where they are to new values. It runs by the clock and is
// applied on frame ticks. When it starts it takes its properties away from older tweens of the
// target, and one left without any ends silently. So does one whose target or owner is gone.
//
//     tween(level, 2).x(0).y(0).scale(0.6).onComplete(this, &Camera::onSettled);
class Tween : public Object {
public:
    Tween(Scope& scope, Object& target, double seconds);
    ~Tween() override;

    // For display objects.
    Tween& x(double to);
    Tween& y(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& rotation(double to);
    Tween& alpha(double to);
    Tween& tintAmount(double to);
    // For clips.
    Tween& frame(int to);
    // The progress of a path, which must be the target.
    Tween& along(MotionPath& path, double to);
    // A number that lives as long as the target does.
    Tween& value(double& number, double to);
    // Anything else; the name tells it from the target's other properties.
    Tween& property(std::string name, std::function<double()> get, std::function<void(double)> set,
                    double to);

    // Quad out by default.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    // Ends the tween when this object is gone, too.
    Tween& ownedBy(Object& owner);
    template <class Owner, class Function>
    Tween& onUpdate(Owner* owner, Function function) {
        onUpdate_ = Listener(owner, std::move(function));
        return *this;
    }
    template <class Owner, class Function>
    Tween& onComplete(Owner* owner, Function function) {
        onComplete_ = Listener(owner, std::move(function));
        return *this;
    }

    // Stops it where it is, without completing it. It cannot be started again.
    void kill() { killed_ = true; }
    // Whether it is still to change its properties: not killed, not at its end, and its target and
    // owner still there. A paused tween is active.
    bool isActive() const;

    // Steering. A tween that is steered is usually held by a Ref: one that has reached its end is
    // let go, and starts again when it is played, reversed or sought.
    //
    //     walk_ = tween(ball, 20).x(900).ease({}).pause(0);
    //     walk_->reverse(); // ... walk_->pause(); walk_->play();
    //
    // Stops the clock of this tween alone, here or, given a time in seconds, at that time.
    Tween& pause(std::optional<double> atSeconds = std::nullopt);
    Tween& resume();
    // Resume towards the end (play) or towards the start (reverse). Reversed, it stops at its
    // start without completing.
    Tween& play();
    Tween& reverse();
    // Goes to a time in seconds, paused or not, and shows it at once.
    Tween& seek(double seconds);
    bool isPaused() const { return ownPause_; }
    bool isReversed() const { return reversed_; }
    // Seconds from the start, within 0 and the duration.
    double time() const;
    double duration() const { return duration_ / 1000; }

private:
    friend class TweenRunner;

    struct Property {
        std::string name;
        const double* address;
        std::function<double()> get;
        std::function<void(double)> set;
        double to;
        double from;
    };

    // Milliseconds since the start; negative during a delay.
    double position() const;
    bool isRunning() const;
    // Makes the present position the point from which the clock counts.
    void anchor();
    void wake();
    void show();
    void yieldTo(const Tween& newer);
    void apply();

    Weak<Object> target_;
    Weak<Object> owner_;
    double anchorTime_;
    double anchorPosition_ = 0;
    double duration_;
    Ease ease_{Ease::Quad, Ease::Out};
    std::vector<Property> properties_;
    Listener onUpdate_;
    Listener onComplete_;
    bool started_ = false;
    bool killed_ = false;
    bool done_ = false;
    bool reversed_ = false;
    bool ownPause_ = false;
    bool modulePause_ = false; // By pauseAllTweens().
    bool listed_ = true;       // By the runner.
};

// Holds every running tween. The event loop calls tick().
class TweenRunner : public Object {
public:
    using Object::Object;

    void add(const Ref<Tween>& tween);
    void tick();
    void killOf(const Object& target);
    void killAll(const Scope& scope);
    void setPaused(const Scope& scope, bool paused);
    void setHeld(const Scope& scope, bool held);
    bool isHeld(const Scope& scope) const;

private:
    friend class Tween;

    void start(Tween& tween);

    std::vector<Ref<Tween>> tweens_;
    std::vector<const Scope*> held_;
};

// Keep a Weak<Tween> to the result to kill it later.
Tween& tween(Object& target, double seconds, Scope& scope = thisScope());

// A tween of nothing: it is called on a frame tick, and killed and paused with the tweens.
template <class Owner, class Function>
Tween& delayedCall(double seconds, Owner* owner, Function function) {
    return tween(*owner, seconds).onComplete(owner, std::move(function));
}

void killTweensOf(const Object& target);
// These act on the calling module's tweens and delayed calls, as they are at that moment.
void killAllTweens(Scope& scope = thisScope());
void pauseAllTweens(Scope& scope = thisScope());
void resumeAllTweens(Scope& scope = thisScope());
// Holds all of a module's tweens and delayed calls, those made meanwhile too, until it is let go:
// for a module whose frame tick stops. Its own pauses and pauseAllTweens() stay as they are.
void holdTweens(bool held, Scope& scope = thisScope());

} // namespace tv

#pragma once

#include "runtime/core/Listener.hpp"
#include "runtime/time/Ease.hpp"

#include <vector>

namespace tv {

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

    // Stops it where it is, without completing it.
    void kill() { ended_ = true; }
    bool isActive() const;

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

    void start();
    void yieldTo(const Tween& newer);
    void apply();

    Weak<Object> target_;
    Weak<Object> owner_;
    double startTime_;
    double duration_;
    std::optional<double> pausedAt_;
    Ease ease_{Ease::Quad, Ease::Out};
    std::vector<Property> properties_;
    Listener onUpdate_;
    Listener onComplete_;
    bool started_ = false;
    bool ended_ = false;
};

// Holds every running tween. The event loop calls tick().
class TweenRunner : public Object {
public:
    using Object::Object;

    void add(const Ref<Tween>& tween) { tweens_.push_back(tween); }
    void tick();
    void killOf(const Object& target);
    void killAll(const Scope& scope);
    void setPaused(const Scope& scope, bool paused);

private:
    std::vector<Ref<Tween>> tweens_;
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

} // namespace tv

/*
 * Moves numbers of a target along an ease by the app's clock. tween() makes a tween and lists it
 * with the one runner of the app, whose tick() drops inactive tweens, starts those that are due
 * and applies the rest. A tween stores no running time: its position is an anchor plus the clock
 * time since, so anchor() must come before any change to its pauses, holds or direction. A
 * finished tween leaves the list at the next tick, and wake() puts it back.
 */
#include "runtime/time/Tween.hpp"

#include "runtime/time/MotionPath.hpp"
#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <algorithm>
#include <stdexcept>

namespace tv {
namespace {

// In milliseconds: rounding in the clock sums must not hold back a start or an end.
constexpr double sameMoment = 1e-6;

TweenRunner& runner() {
    return appScope().attachment<TweenRunner>();
}

// Throws std::bad_cast when the target is not a display object.
DisplayObject& shown(const Weak<Object>& target) {
    return dynamic_cast<DisplayObject&>(*target);
}

} // namespace

Tween::Tween(Scope& scope, Object& target, double seconds)
    : Object(scope), target_(target), owner_(target), anchorTime_(now()),
      duration_(seconds * 1000) {}

Tween::~Tween() = default;

Tween& Tween::x(double to) {
    return value(shown(target_).x, to);
}

Tween& Tween::y(double to) {
    return value(shown(target_).y, to);
}

Tween& Tween::scaleX(double to) {
    return value(shown(target_).scaleX, to);
}

Tween& Tween::scaleY(double to) {
    return value(shown(target_).scaleY, to);
}

Tween& Tween::rotation(double to) {
    return value(shown(target_).rotation, to);
}

Tween& Tween::alpha(double to) {
    return value(shown(target_).alpha, to);
}

Tween& Tween::tintAmount(double to) {
    return value(shown(target_).tintAmount, to);
}

Tween& Tween::frame(int to) {
    auto& clip = dynamic_cast<MovieClip&>(*target_);
    // The clip is captured by reference, which holds because a tween is applied only while its
    // target lives.
    return property(
        "frame", [&clip] { return clip.currentFrame(); },
        [&clip](double frame) { clip.gotoAndStop(static_cast<int>(std::lround(frame))); }, to);
}

Tween& Tween::along(MotionPath& path, double to) {
    if (target_.get() != &path) {
        throw std::logic_error("a tween along a path must have the path as its target");
    }
    return property(
        "progress", [&path] { return path.progress(); },
        [&path](double progress) { path.setProgress(progress); }, to);
}

Tween& Tween::value(double& number, double to) {
    // The address tells this property from others, as the name is empty. Named properties have a
    // null address instead.
    properties_.push_back(
        {"", &number, [&number] { return number; }, [&number](double v) { number = v; }, to, 0});
    return *this;
}

Tween& Tween::property(std::string name, std::function<double()> get,
                       std::function<void(double)> set, double to) {
    properties_.push_back({std::move(name), nullptr, std::move(get), std::move(set), to, 0});
    return *this;
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // A delay of 2 puts the position at -2000, so the tween starts once 2000 ms have run. Several
    // delays add up.
    anchorPosition_ -= seconds * 1000;
    return *this;
}

Tween& Tween::ownedBy(Object& owner) {
    owner_ = owner;
    return *this;
}

bool Tween::isActive() const {
    return !killed_ && !done_ && target_.live() != nullptr && owner_.live() != nullptr;
}

// Not limited to the duration; callers clamp it. From an anchor at 300, 200 ms later it is 500
// forwards or 100 reversed.
double Tween::position() const {
    const double run = isRunning() ? now() - anchorTime_ : 0;
    return anchorPosition_ + (reversed_ ? -run : run);
}

double Tween::time() const {
    return std::clamp(position(), 0.0, duration_) / 1000;
}

bool Tween::isRunning() const {
    return !ownPause_ && !modulePause_ && !runner().isHeld(scope());
}

void Tween::anchor() {
    // The lower bound lets a delay still to run survive a pause. It also stops a reversed tween at
    // 0: from 300, after 1000 ms reversed, it anchors at 0 and not at -700, so that playing it
    // moves at once.
    anchorPosition_ = std::clamp(position(), std::min(anchorPosition_, 0.0), duration_);
    anchorTime_ = now();
}

Tween& Tween::pause(std::optional<double> atSeconds) {
    anchor();
    ownPause_ = true;
    if (atSeconds) {
        seek(*atSeconds);
    }
    return *this;
}

Tween& Tween::resume() {
    anchor();
    ownPause_ = false;
    wake();
    return *this;
}

Tween& Tween::play() {
    // Must see the old direction, or the time run so far would count the wrong way.
    anchor();
    reversed_ = false;
    return resume();
}

Tween& Tween::reverse() {
    anchor();
    reversed_ = true;
    return resume();
}

Tween& Tween::seek(double seconds) {
    // Clamping at 0 also skips what is left of a delay.
    anchorPosition_ = std::clamp(seconds * 1000, 0.0, duration_);
    anchorTime_ = now();
    done_ = false;
    wake();
    show();
    return *this;
}

// One that has reached its end is back in the runner once it can move again.
void Tween::wake() {
    const double at = position();
    // A finished tween stays finished if its direction leads no further: play() at the end does
    // nothing, while reverse() there goes back.
    if (killed_ || (done_ && (reversed_ ? at <= sameMoment : at >= duration_ - sameMoment))) {
        return;
    }
    done_ = false;
    // The flag keeps a tween from being listed twice, which would apply it twice a tick.
    if (!std::exchange(listed_, true)) {
        runner().add(Ref<Tween>(this));
    }
}

void Tween::show() {
    if (!isActive() || position() < -sameMoment) {
        return;
    }
    // The start values must be read before the first apply. Paused tweens get here too, so that a
    // seek shows.
    if (!started_) {
        runner().start(*this);
    }
    apply();
}

void Tween::yieldTo(const Tween& newer) {
    const auto taken = std::erase_if(properties_, [&](const Property& mine) {
        return std::ranges::any_of(newer.properties_, [&](const Property& theirs) {
            return theirs.address == mine.address && theirs.name == mine.name;
        });
    });
    // A tween that had no properties to begin with, such as a delayed call, loses nothing and
    // lives on.
    killed_ = killed_ || (taken > 0 && properties_.empty());
}

void Tween::apply() {
    const double at = std::clamp(position(), 0.0, duration_);
    const bool end = at >= duration_ - sameMoment;
    const bool start = at <= sameMoment;
    // A duration of 0 counts as the end, so there is no division by it. From 10 to 20 with quad
    // out, halfway gives a share of 0.75 and a value of 17.5.
    const double share = end ? 1 : start ? 0 : ease_(at / duration_);
    for (const Property& property : properties_) {
        // At the end the exact target value is set, without rounding from the sum.
        property.set(end ? property.to : property.from + (property.to - property.from) * share);
    }
    onUpdate_();
    // A setter or the update handler may have killed the tween or ended its target; then it must
    // not complete.
    if (!isActive()) {
        return;
    }
    if (reversed_ ? start : end) {
        anchor();
        // Set before the handler runs, so that a handler can seek or reverse this tween and wake
        // it again.
        done_ = true;
        if (!reversed_) {
            onComplete_();
        }
    }
}

void TweenRunner::add(const Ref<Tween>& tween) {
    tween->listed_ = true;
    tweens_.push_back(tween);
}

void TweenRunner::start(Tween& tween) {
    for (const Ref<Tween>& other : tweens_) {
        // Tweens that have not started keep their properties; they take over in turn when they
        // start.
        if (other && other.get() != &tween && other->started_ && other->target_ == tween.target_) {
            other->yieldTo(tween);
        }
    }
    tween.started_ = true;
    for (Tween::Property& property : tween.properties_) {
        property.from = property.get();
    }
}

void TweenRunner::tick() {
    std::erase_if(tweens_, [](const Ref<Tween>& tween) {
        const bool gone = !tween || !tween->isActive();
        if (gone && tween) {
            // Lets wake() list the tween again, if someone still holds it.
            tween->listed_ = false;
        }
        return gone;
    });
    // Tweens that the handlers make wait for the next tick.
    const std::vector<Ref<Tween>> tweens = tweens_;
    // All due tweens start before any is applied, so their start values are read before this tick
    // moves anything. The copied list stays valid when handlers add tweens.
    for (const Ref<Tween>& tween : tweens) {
        if (!tween->started_ && tween->isRunning() && tween->position() >= -sameMoment) {
            start(*tween);
        }
    }
    for (const Ref<Tween>& tween : tweens) {
        // Asked again for each tween, as a handler earlier in this loop may have killed or paused
        // it.
        if (tween->started_ && tween->isRunning() && tween->isActive()) {
            tween->apply();
        }
    }
}

void TweenRunner::killOf(const Object& target) {
    for (const Ref<Tween>& tween : tweens_) {
        if (tween && tween->target_.get() == &target) {
            // Only marks the tween; the next tick takes it off the list, so this is fine from
            // within a handler.
            tween->kill();
        }
    }
}

void TweenRunner::killAll(const Scope& scope) {
    for (const Ref<Tween>& tween : tweens_) {
        if (tween && &tween->scope() == &scope) {
            tween->kill();
        }
    }
}

void TweenRunner::setPaused(const Scope& scope, bool paused) {
    for (const Ref<Tween>& tween : tweens_) {
        if (tween && &tween->scope() == &scope) {
            tween->anchor();
            tween->modulePause_ = paused;
        }
    }
}

void TweenRunner::setHeld(const Scope& scope, bool held) {
    // A scope is held or not, without counting: after two holds, one release lets it go.
    if (held == isHeld(scope)) {
        return;
    }
    for (const Ref<Tween>& tween : tweens_) {
        if (tween && &tween->scope() == &scope) {
            // Before held_ changes, since isRunning() reads it.
            tween->anchor();
        }
    }
    if (held) {
        held_.push_back(&scope);
    } else {
        std::erase(held_, &scope);
    }
}

bool TweenRunner::isHeld(const Scope& scope) const {
    return std::ranges::find(held_, &scope) != held_.end();
}

Tween& tween(Object& target, double seconds, Scope& scope) {
    const Ref<Tween> made = make<Tween>(scope, target, seconds);
    runner().add(made);
    // The runner's Ref keeps the tween alive after the local one goes.
    return *made;
}

void killTweensOf(const Object& target) {
    runner().killOf(target);
}

void killAllTweens(Scope& scope) {
    runner().killAll(scope);
}

void pauseAllTweens(Scope& scope) {
    runner().setPaused(scope, true);
}

void resumeAllTweens(Scope& scope) {
    runner().setPaused(scope, false);
}

void holdTweens(bool held, Scope& scope) {
    runner().setHeld(scope, held);
}

} // namespace tv

#include "runtime/time/Tween.hpp"

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <algorithm>

namespace tv {
namespace {

constexpr double sameMoment = 1e-6;

TweenRunner& runner() {
    return appScope().attachment<TweenRunner>();
}

DisplayObject& shown(const Weak<Object>& target) {
    return dynamic_cast<DisplayObject&>(*target);
}

} // namespace

Tween::Tween(Scope& scope, Object& target, double seconds)
    : Object(scope), target_(target), owner_(target), startTime_(now()), duration_(seconds * 1000) {
}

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
    return property(
        "frame", [&clip] { return clip.currentFrame(); },
        [&clip](double frame) { clip.gotoAndStop(static_cast<int>(std::lround(frame))); }, to);
}

Tween& Tween::value(double& number, double to) {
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
    startTime_ += seconds * 1000;
    return *this;
}

Tween& Tween::ownedBy(Object& owner) {
    owner_ = owner;
    return *this;
}

bool Tween::isActive() const {
    return !ended_ && target_.live() != nullptr && owner_.live() != nullptr;
}

void Tween::start() {
    started_ = true;
    for (Property& property : properties_) {
        property.from = property.get();
    }
}

void Tween::yieldTo(const Tween& newer) {
    const auto taken = std::erase_if(properties_, [&](const Property& mine) {
        return std::ranges::any_of(newer.properties_, [&](const Property& theirs) {
            return theirs.address == mine.address && theirs.name == mine.name;
        });
    });
    ended_ = ended_ || (taken > 0 && properties_.empty());
}

void Tween::apply() {
    const double elapsed = now() - startTime_;
    const bool last = elapsed >= duration_ - sameMoment;
    const double share = last ? 1 : ease_(elapsed / duration_);
    for (const Property& property : properties_) {
        property.set(last ? property.to : property.from + (property.to - property.from) * share);
    }
    onUpdate_();
    if (last && isActive()) {
        ended_ = true;
        onComplete_();
    }
}

void TweenRunner::tick() {
    std::erase_if(tweens_, [](const Ref<Tween>& tween) { return !tween || !tween->isActive(); });
    // Tweens that the handlers make wait for the next tick.
    const std::vector<Ref<Tween>> tweens = tweens_;
    for (const Ref<Tween>& tween : tweens) {
        if (!tween->started_ && !tween->pausedAt_ && now() >= tween->startTime_ - sameMoment) {
            for (const Ref<Tween>& other : tweens) {
                if (other->started_ && other->target_ == tween->target_) {
                    other->yieldTo(*tween);
                }
            }
            tween->start();
        }
    }
    for (const Ref<Tween>& tween : tweens) {
        if (tween->started_ && !tween->pausedAt_ && tween->isActive()) {
            tween->apply();
        }
    }
}

void TweenRunner::killOf(const Object& target) {
    for (const Ref<Tween>& tween : tweens_) {
        if (tween && tween->target_.get() == &target) {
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
        if (tween && &tween->scope() == &scope && paused != tween->pausedAt_.has_value()) {
            tween->startTime_ += now() - tween->pausedAt_.value_or(now());
            tween->pausedAt_ = paused ? std::optional(now()) : std::nullopt;
        }
    }
}

Tween& tween(Object& target, double seconds, Scope& scope) {
    const Ref<Tween> made = make<Tween>(scope, target, seconds);
    runner().add(made);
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

} // namespace tv

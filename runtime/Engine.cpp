/*
 * Runs the app's frames and turns platform input into events. Each input call does its work and
 * then ends in finishEvent(), which runs due scripts, announces a change between foreground and
 * background, and empties the queue of tasks due before drawing. The frame timer drives tick(),
 * which moves clips and tweens on. Focus, alerts and the pointer are shared by the input calls,
 * and decide who hears a key or a press.
 */
#include "runtime/Engine.hpp"

#include "runtime/render/PixelMemory.hpp"
#include "runtime/text/TextField.hpp"
#include "runtime/time/Tween.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv {

Engine& engine() {
    return static_cast<Engine&>(context());
}

// The pointer is built from the three layers, so pointer_ must stay declared after them: members
// are initialised in the order of declaration.
Engine::Engine(Platform& platform, ContextOptions options)
    : Context(platform, std::move(options)), stage_(make<Stage>()), overlay_(make<Stage>()),
      alerts_(make<Alerts>()), application_(make<EventDispatcher>()), frameTimer_(make<Timer>(1)),
      pointer_({alerts_.get(), overlay_.get(), stage_.get()}) {
    prepareHeap();
    frameTimer_->on(event::timer, stage_.get(), [this] { tick(); });
    setFrameRate(defaultFrameRate);
}

Engine::~Engine() {
    // Sends the exit notice if the platform has not already had it sent.
    finish();
    // Modules hear that they leave the stage, and are closed, while the app still stands.
    overlay_->removeAllChildren();
    stage_->removeAllChildren();
    shutDown();
}

Matrix Engine::stageToScreen() const {
    const Rect screen{0, 0, static_cast<double>(device().screenWidth),
                      static_cast<double>(device().screenHeight)};
    return Matrix::fitting({0, 0, stageWidth, stageHeight}, screen);
}

Rect Engine::visibleRect() const {
    const Point corner = stageToScreen().inverted().apply(Point{});
    // The margins are equal on both sides, hence the doubling. For a stage of 800 by 600 on a
    // screen of 1000 by 600, the corner is at x -100 and the width is 800 + 200 = 1000.
    return {corner.x, corner.y, stageWidth - 2 * corner.x, stageHeight - 2 * corner.y};
}

void Engine::setFrameRate(double framesPerSecond) {
    if (framesPerSecond == frameRate_) {
        return;
    }
    frameRate_ = framesPerSecond;
    frameTimer_->stop();
    // A rate of 0 leaves the timer stopped, and is kept away from the division. A rate of 25 gives
    // a period of 40 ms.
    if (framesPerSecond > 0) {
        frameTimer_->setPeriod(1000 / framesPerSecond);
        frameTimer_->start();
    }
}

std::optional<double> Engine::nextFrameTime() const {
    return frameTimer_->isRunning() ? std::optional(frameTimer_->due()) : std::nullopt;
}

void Engine::tick() {
    auto& listeners = scope().attachment<FrameListeners>();
    listeners.beginTick();
    MovieClip::advanceAll(*stage_);
    MovieClip::advanceAll(*overlay_);
    // Comes after both stages have advanced, so these scripts find the overlay in the same frame
    // as the stage.
    MovieClip::runDueScripts();
    scope().attachment<TweenRunner>().tick();
    // Last, so that frame listeners see clips and tweens where this tick has put them.
    listeners.notify();
}

void Engine::announceActivity() {
    // Compares with what was last announced: covering the game while its window is inactive
    // changes nothing, and sends nothing.
    if (inForeground_ != (active_ && !covered_)) {
        inForeground_ = !inForeground_;
        pointer_.cancelPress();
        application_->dispatchEvent(inForeground_ ? event::activate : event::deactivate);
        MovieClip::runDueScripts();
    }
}

void Engine::finishEvent() {
    MovieClip::runDueScripts();
    announceActivity();
    while (!beforeRender_.empty()) {
        // The queue is swapped out first, since a task may add others while it runs. Those go into
        // the next round, so a task that always queued itself again would keep this loop from
        // ending.
        for (const Listener& task : std::exchange(beforeRender_, {})) {
            task();
        }
        MovieClip::runDueScripts();
    }
    // An object that scripts or tasks have taken off the display must not go on receiving keys.
    if (focus_ && !focus_->isShown()) {
        setFocus(nullptr);
    }
    Context::finishEvent();
}

void Engine::showAlert(Alert alert) {
    pointer_.cancelPress();
    alerts_->show(std::move(alert));
}

void Engine::setFocus(DisplayObject* object) {
    if (focus_.get() == object) {
        return;
    }
    if (const Weak<DisplayObject> before = std::exchange(focus_, object)) {
        before->dispatchEvent(event::focusOut, true);
    }
    // A focusOut listener may have moved the focus or destroyed the object, so focusIn is sent
    // only if the object still holds it.
    if (object != nullptr && focus_.get() == object) {
        object->dispatchEvent(event::focusIn, true);
    }
}

TextField* Engine::focusedInput() const {
    auto* field = dynamic_cast<TextField*>(focus_.get());
    // While an alert is up no field counts as focused, so typed text is dropped and keys take the
    // path of the app.
    return field != nullptr && field->isInput && alerts_->current() == nullptr ? field : nullptr;
}

void Engine::pointerMove(Point point) {
    pointer_.moveTo(point);
    finishEvent();
}

void Engine::pointerPress(Point point, int clicks) {
    // Settled before the press is sent, so its listeners already find the new focus. A press
    // outside input fields takes the focus from a field, but leaves it with any other object.
    auto* field = dynamic_cast<TextField*>(&pointer_.targetAt(point));
    if (pointer_.passesOver(point, clicks)) {
        // It reaches nothing, and so it moves the focus nowhere.
    } else if (field != nullptr && field->isInput) {
        setFocus(field);
    } else if (focusedInput() != nullptr) {
        setFocus(nullptr);
    }
    pointer_.press(point, clicks);
    finishEvent();
}

void Engine::pointerRelease(Point point) {
    pointer_.release(point);
    finishEvent();
}

void Engine::pointerLeave() {
    pointer_.leaveWindow();
    finishEvent();
}

void Engine::wheel(double notches) {
    pointer_.wheel(notches);
    finishEvent();
}

void Engine::keyDown(Key key) {
    TextField* field = focusedInput();
    // The field has first call on a key. One that it does not use goes on to the application,
    // whose listeners can stop it before the stage hears of it.
    if (field == nullptr || !field->pressKey(key)) {
        Event event(event::keyDown, true);
        event.key = key;
        application_->dispatchEvent(event);
        if (!event.isStopped()) {
            (focus_ && focus_->stage() == stage_.get() ? *focus_ : *stage_).dispatchEvent(event);
        }
    }
    finishEvent();
}

void Engine::typeText(std::string_view text) {
    if (TextField* field = focusedInput()) {
        field->type(text);
    }
    finishEvent();
}

void Engine::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    pointer_.cancelPress();
    finishEvent();
}

void Engine::networkChanged() {
    application_->dispatchEvent(event::networkChange);
    finishEvent();
}

void Engine::finish() {
    // The flag is set before the notice goes out, so a listener that calls finish() again does not
    // send a second one.
    if (!std::exchange(finished_, true)) {
        application_->dispatchEvent(event::exiting);
        finishEvent();
    }
}

} // namespace tv

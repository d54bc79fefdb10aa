#pragma once

#include "runtime/core/Context.hpp"
#include "runtime/input/Alerts.hpp"
#include "runtime/input/Pointer.hpp"
#include "runtime/time/Timer.hpp"

namespace tv {

// The running app: the stage with its frame tick, and the way in for a platform's input.
// Whoever owns it moves the clock with advanceTo() and draws it with a Renderer.
class Engine : public Context {
public:
    Engine(Platform& platform, ContextOptions options);
    ~Engine() override;

    Stage& stage() { return *stage_; }
    // A layer above the stage, in the same coordinates, for what is not part of the game: adverts
    // and notices. The stage hears nothing of presses on it.
    Stage& overlay() { return *overlay_; }
    Alerts& alerts() { return *alerts_; }
    // Sends keyDown, activate, deactivate, networkChange and exiting.
    EventDispatcher& application() { return *application_; }

    // The stage is scaled to fit the device's screen, and centred.
    Matrix stageToScreen() const;
    // All of the screen, in stage coordinates.
    Rect visibleRect() const;

    // Ends a held press, and returns at once.
    void showAlert(Alert alert);

    // Asks the platform's loop to end; that calls finish().
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    // Whether the window has the focus.
    bool isActive() const { return active_; }
    // While something on the overlay covers the game, the game is in the background. It hears of a
    // change when the current event is over.
    void setCovered(bool covered) { covered_ = covered; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);
    // Nothing while the frame rate is 0.
    std::optional<double> nextFrameTime() const;
    DisplayObject* focus() const { return focus_.get(); }
    void setFocus(DisplayObject* object);
    bool isTyping() const { return focusedInput() != nullptr; }
    const Pointer& pointer() const { return pointer_; }

    // Calls once when the current event is over: after every frame script that is due, the
    // scripts of clips made meanwhile included, and before the stage is next drawn.
    void beforeNextRender(Listener task) { beforeRender_.push_back(std::move(task)); }

    // For the platform: each call is one event. Points are in stage coordinates.
    void pointerMove(Point point);
    // The count of clicks is that of a double click; see Pointer::press.
    void pointerPress(Point point, int clicks = 1);
    void pointerRelease(Point point);
    void pointerLeave();
    void wheel(double notches);
    void keyDown(Key key);
    void typeText(std::string_view text);
    void setActive(bool active);
    void networkChanged();
    // Sends the exit notice, once.
    void finish();

protected:
    void finishEvent() override;

private:
    friend class Drag;

    void tick();
    void announceActivity();
    TextField* focusedInput() const;

    Ref<Stage> stage_;
    Ref<Stage> overlay_;
    Ref<Alerts> alerts_;
    Ref<EventDispatcher> application_;
    Ref<Timer> frameTimer_;
    Pointer pointer_;
    Weak<DisplayObject> focus_;
    std::vector<Listener> beforeRender_;
    double frameRate_ = 0;
    bool active_ = true;
    bool covered_ = false;
    bool inForeground_ = true; // As last announced.
    bool quitting_ = false;
    bool finished_ = false;
};

Engine& engine();

// `callBeforeRender(this, &DressUp::build);`: see Engine::beforeNextRender().
template <class Owner, class Function>
void callBeforeRender(Owner* owner, Function function) {
    engine().beforeNextRender(Listener(owner, std::move(function)));
}

} // namespace tv

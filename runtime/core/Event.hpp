#pragma once

#include "runtime/core/Geometry.hpp"

#include <string>
#include <string_view>

namespace tv {

class EventDispatcher;

// The names of the runtime's own events.
namespace event {
// On any display object that listens, on or off the stage, once per frame tick.
constexpr std::string_view enterFrame = "enterFrame";
constexpr std::string_view addedToStage = "addedToStage";
constexpr std::string_view removedFromStage = "removedFromStage";
// The pointer. All of them bubble but rollOver and rollOut.
constexpr std::string_view press = "press";
constexpr std::string_view release = "release";
constexpr std::string_view releaseOutside = "releaseOutside";
constexpr std::string_view click = "click";
constexpr std::string_view move = "move";
constexpr std::string_view over = "over";
constexpr std::string_view out = "out";
constexpr std::string_view rollOver = "rollOver";
constexpr std::string_view rollOut = "rollOut";
constexpr std::string_view wheel = "wheel"; // `number` notches, positive downward.
// Text input.
constexpr std::string_view focusIn = "focusIn";
constexpr std::string_view focusOut = "focusOut";
constexpr std::string_view change = "change";
// On the application, then, unless stopped there, on the stage.
constexpr std::string_view keyDown = "keyDown";
// On the application.
constexpr std::string_view activate = "activate";
constexpr std::string_view deactivate = "deactivate";
constexpr std::string_view networkChange = "networkChange";
constexpr std::string_view exiting = "exiting";
// Timers, and things that load.
constexpr std::string_view timer = "timer";
constexpr std::string_view timerComplete = "timerComplete";
constexpr std::string_view progress = "progress"; // `number` from 0 to 1.
constexpr std::string_view complete = "complete";
constexpr std::string_view failure = "failure"; // `text` says why.
// Bubbles up from a clip's <sound>, with the sound's name as `text`.
constexpr std::string_view soundCue = "soundCue";
} // namespace event

enum class Key { None, Back, Up, Down, Left, Right, Enter, Backspace, Delete, Home, End };

class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    // Later objects on the way hear nothing; this object's other listeners still do.
    void stopPropagation() { stopped_ = true; }
    // No further listener hears it.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
    bool isStopped() const { return stopped_; }

    std::string type;
    bool bubbles;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    Point stagePoint;
    Key key = Key::None;
    double number = 0;
    std::string text;

private:
    friend class EventDispatcher;

    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
};

} // namespace tv

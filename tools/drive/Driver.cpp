/*
 * Plays the game by moving a virtual clock and sending input to the engine, much as a person
 * would. Names are resolved against the display tree at the moment of use, and a touch goes to a
 * point that hit testing confirms. The engine's trace callback collects events and the first
 * fault; the input and clock methods end in checkFaults(), which throws that fault to the caller.
 */
#include "tools/drive/Driver.hpp"

#include "runtime/net/Network.hpp"
#include "runtime/render/Renderer.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace tv {
namespace {

constexpr double usualFrameMs = 1000 / defaultFrameRate;
constexpr int tilesPerPage = 6;

// Calls `visit` for the named objects that are switched on, bottom first.
void forEachNamed(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    // A hidden object takes its whole subtree with it, even children that are switched on
    // themselves.
    if (!object.visible || object.alpha <= 0 || object.isMask()) {
        return;
    }
    if (object.isNamed()) {
        visit(object);
    }
    for (const Ref<DisplayObject>& child : object.children()) {
        forEachNamed(*child, visit);
    }
}

// Goes from the lowest layer to the highest. find() relies on this order, since it keeps the last
// match.
void forEachNamed(Engine& engine, const std::function<void(DisplayObject&)>& visit) {
    forEachNamed(engine.stage(), visit);
    forEachNamed(engine.overlay(), visit);
    forEachNamed(engine.alerts(), visit);
}

// The part of an object's box that is on the screen.
Rect shownBox(const DisplayObject& object) {
    Rect box = object.stageBounds().intersection(engine().visibleRect());
    // Each cropping ancestor can cut the box further, so something scrolled out of its window ends
    // up with an empty box.
    for (const Sprite* above = object.parent(); above != nullptr; above = above->parent()) {
        if (above->crop) {
            box = box.intersection(above->stageMatrix().apply(*above->crop));
        }
    }
    return box;
}

// The added dots make the match begin at a whole path part: "b.c" matches "a.b.c" but not
// "a.xb.c". The first test is a cheap one that saves building most paths.
bool matches(const DisplayObject& object, std::string_view name) {
    return name.ends_with(object.name) && ("." + object.path()).ends_with("." + std::string(name));
}

bool isWithin(const DisplayObject* inner, const DisplayObject& outer) {
    return inner != nullptr && (inner == &outer || isWithin(inner->parent(), outer));
}

// From the middle outward.
std::optional<Point> findTouchablePoint(const DisplayObject& object) {
    // Tries a grid of up to 25 by 25 points in growing squares. Each ring lies 0.48 / 12 = 0.04 of
    // the box's size further out, so the last one is at 0.48, just inside the edges.
    constexpr int rings = 12;
    const Rect box = shownBox(object);
    for (int ring = 0; ring <= rings && !box.isEmpty(); ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring take every column, the rows between only the two
            // ends. Ring 1 thus has 3 + 2 + 3 = 8 points. Ring 0 counts as a top row and steps by
            // 1, since 2 * ring would be 0 and never end.
            for (int column = -ring; column <= ring;
                 column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point =
                    box.center() + Point{box.width * column, box.height * row} * (0.48 / rings);
                if (touches(point, object)) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

Point touchablePoint(const DisplayObject& object) {
    if (const std::optional<Point> point = findTouchablePoint(object)) {
        return *point;
    }
    const DisplayObject& instead = engine().pointer().targetAt(shownBox(object).center());
    throw std::runtime_error(object.path() + " cannot be touched; its middle hits '" +
                             instead.path() + "'");
}

} // namespace

// A hit counts if it lands on the object or on something inside it. It also counts if it lands on
// a sprite around the object that keeps its children from the mouse, or, for a text field, on any
// surrounding sprite but the stage.
bool touches(Point point, const DisplayObject& object) {
    const DisplayObject& target = engine().pointer().targetAt(point);
    const auto* around = dynamic_cast<const Sprite*>(&target);
    const bool takesForIt = around != nullptr && around->contains(object) &&
                            (!around->mouseChildren || (around != around->stage() &&
                                                        dynamic_cast<const TextField*>(&object)));
    return isWithin(&target, object) || takesForIt;
}

// Searches depth first, starting with the object itself. Hidden children are passed over, but the
// object's own visibility is not looked at.
const TextField* firstTextIn(const DisplayObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    for (const Ref<DisplayObject>& child : object.children()) {
        field = field == nullptr && child->visible ? firstTextIn(*child) : field;
    }
    return field;
}

// A variable that is set but empty counts as not set.
std::optional<std::string> Driver::sharedDataFolder() {
    const char* folder = std::getenv("TUVALYN_DRIVE_DATA");
    return folder == nullptr || *folder == '\0' ? std::nullopt : std::optional<std::string>(folder);
}

std::string Driver::sharedDataFolderOr(const std::string& own) {
    return sharedDataFolder().value_or(own);
}

// The shared folder goes before the one in the options, and that before the scratch folder. The
// trace callback uses observer_, events_ and fault_, which are declared ahead of engine_ and so
// outlive it. It is set before the game is made, so that events from the game's start are caught.
Driver::Driver(const DriverOptions& options, Observer observer)
    : observer_(std::move(observer)),
      platform_(options.language, options.size.width, options.size.height),
      engine_(platform_, {sharedDataFolderOr(options.dataFolder.empty() ? scratch_.path()
                                                                        : options.dataFolder),
                          options.seed}) {
    platform_.device.offersAlerts = options.offersAlerts;
    network().offline = !options.game.online;
    engine_.onTrace = [this](std::string_view kind, std::string_view text) {
        std::string line = std::string(kind) + " " + std::string(text);
        // Keeps an event to one line, as count() and the script's output expect.
        std::ranges::replace_if(
            line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
        // Only the first fault is kept until it is thrown, as later ones may just follow from it.
        // Faults do not appear among the events.
        if (kind == "fault") {
            fault_ = fault_.empty() ? line : fault_;
            return;
        }
        events_.push_back(line);
        if (observer_) {
            observer_(line);
        }
    };
    game_ = std::make_unique<Game>(engine_, options.game);
    engine_.advance(0);
}

Driver::~Driver() {
    // Whatever finish() still traces is no longer passed to the caller's observer.
    observer_ = nullptr;
    engine_.finish();
}

void Driver::checkFaults() {
    if (!fault_.empty()) {
        // Taking the fault out means it is thrown once, and the driver can go on with the next
        // command.
        throw std::runtime_error(std::exchange(fault_, {}));
    }
}

// Once the constructor is done, the driver moves the clock only through here, so afterStep sees
// each stop before a fault can throw.
void Driver::advanceTo(double time) {
    engine_.advanceTo(time);
    if (afterStep) {
        afterStep();
    }
    checkFaults();
}

void Driver::wait(double ms) {
    const double end = engine_.now() + ms;
    // Stops at each frame that is due before the end. A frame due exactly at the end is left to
    // the last advance, which also makes wait(0) run the engine without time passing.
    while (engine_.nextFrameTime().value_or(end) < end) {
        step();
    }
    advanceTo(end);
}

void Driver::step() {
    advanceTo(engine_.nextFrameTime().value_or(engine_.now() + usualFrameMs));
}

// The condition is tested before the time, so it can hold at once with no step taken, and gets a
// last look when the clock has reached the end. The min() keeps a step from passing that end.
bool Driver::waitFor(const std::function<bool()>& condition, double mostMs) {
    for (const double end = engine_.now() + mostMs; !condition();) {
        if (engine_.now() >= end) {
            return false;
        }
        advanceTo(std::min(end, engine_.nextFrameTime().value_or(engine_.now() + usualFrameMs)));
    }
    return true;
}

void Driver::until(std::string_view name, double mostMs) {
    if (!waitFor([&] { return sees(name); }, mostMs)) {
        throw std::runtime_error(std::string(name) + " did not become visible");
    }
}

Point Driver::pointOf(const Target& target) {
    if (const auto* name = std::get_if<std::string>(&target)) {
        return touchablePoint(object(*name));
    }
    const auto* point = std::get_if<Point>(&target);
    return point != nullptr ? *point : touchablePoint(*std::get<const DisplayObject*>(target));
}

void Driver::tap(const Target& target) {
    // Found once for both halves, because the press may move, cover or remove the object.
    const Point point = pointOf(target);
    press(point);
    release(point);
}

void Driver::doubleTap(const Target& target) {
    const Point point = pointOf(target);
    press(point);
    release(point);
    wait(doubleClickGapMs);
    press(point, 2);
    release(point);
}

void Driver::press(const Target& target, int clicks) {
    engine_.pointerPress(pointOf(target), clicks);
    checkFaults();
}

void Driver::move(const Target& target) {
    engine_.pointerMove(pointOf(target));
    checkFaults();
}

void Driver::release(const Target& target) {
    engine_.pointerRelease(pointOf(target));
    checkFaults();
}

void Driver::hold(const Target& target, double ms) {
    press(target);
    wait(ms);
    release(target);
}

void Driver::wheel(double notches) {
    engine_.wheel(notches);
    checkFaults();
}

void Driver::key(Key key) {
    engine_.keyDown(key);
    checkFaults();
}

void Driver::type(std::string_view text) {
    if (!engine_.isTyping()) {
        throw std::runtime_error("no input field has the focus");
    }
    engine_.typeText(text);
    checkFaults();
}

void Driver::answer(int button) {
    // Scripts count buttons from 1, the alerts from 0.
    if (!engine_.alerts().answer(button - 1)) {
        throw std::runtime_error("there is no such alert button");
    }
    wait(0);
}

void Driver::background() {
    engine_.setActive(false);
    checkFaults();
}

void Driver::foreground() {
    engine_.setActive(true);
    checkFaults();
}

std::string Driver::turnToTile(int position) {
    if (!sees("levelSelect.thumbnail_holder")) {
        until("tap_click");
        tap("tap_click");
    }
    // Positions count from 0 and pages from 1: position 5 is on page 5 / 6 + 1 = 1, position 6 on
    // page 2.
    const int page = position / tilesPerPage + 1;
    // The clock stands still between these taps, so the loop counts on page_nav changing its frame
    // during the tap itself.
    while (clip("page_nav").currentFrame() != page) {
        tap(clip("page_nav").currentFrame() < page ? "right_btn" : "left_btn");
    }
    std::string tile = "name_" + std::to_string(position);
    until(tile);
    return tile;
}

void Driver::openChapter(int position) {
    tap(turnToTile(position));
    until("gameContainer", 5000);
    step();
}

void Driver::leaveChapter() {
    // Back brings up the question, and its second button is the one that leaves.
    key(Key::Back);
    answer(2);
}

DisplayObject* Driver::find(std::string_view name) {
    DisplayObject* topmost = nullptr;
    // Objects come bottom first, so the last match to overwrite the pointer is the topmost. One
    // that is cropped away or off the screen does not count.
    forEachNamed(engine_, [&](DisplayObject& object) {
        if (matches(object, name) && !shownBox(object).isEmpty()) {
            topmost = &object;
        }
    });
    return topmost;
}

bool Driver::canTouch(std::string_view name) {
    const DisplayObject* found = find(name);
    return found != nullptr && findTouchablePoint(*found);
}

DisplayObject& Driver::object(std::string_view name) {
    DisplayObject* found = find(name);
    if (found == nullptr) {
        throw std::runtime_error("nothing visible is named " + std::string(name));
    }
    return *found;
}

MovieClip& Driver::clip(std::string_view name) {
    MovieClip* found = object(name).asClip();
    if (found == nullptr) {
        throw std::runtime_error(std::string(name) + " is no clip");
    }
    return *found;
}

std::string Driver::textOf(std::string_view name) {
    const TextField* field = firstTextIn(object(name));
    // An object without a text field gives an empty string, just like an empty field; a missing
    // object throws.
    return field != nullptr ? field->text() : "";
}

std::vector<DisplayObject*> Driver::visibleObjects() {
    std::vector<DisplayObject*> objects;
    forEachNamed(engine_, [&](DisplayObject& object) {
        if (!shownBox(object).isEmpty()) {
            objects.push_back(&object);
        }
    });
    return objects;
}

void Driver::shot(const std::string& file) {
    // The flush comes before the test, so that a write that fails only when the buffer is emptied
    // is noticed too.
    if (!(std::ofstream(file, std::ios::binary) << Renderer::screenshot(engine_).toPng()).flush()) {
        throw std::runtime_error("cannot write " + file);
    }
    checkFaults();
}

int Driver::count(std::string_view line) const {
    return static_cast<int>(std::ranges::count(events_, line));
}

std::vector<std::string> Driver::take(std::string_view kind) {
    std::vector<std::string> taken;
    for (const std::string& line : std::exchange(events_, {})) {
        // The space keeps the kind "sound" from also taking a longer word that starts with it.
        // From "sound x" the cut at size + 1 leaves "x".
        if (line.starts_with(std::string(kind) + " ")) {
            taken.push_back(line.substr(kind.size() + 1));
        }
    }
    return taken;
}

} // namespace tv

#pragma once

#include "app/Game.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "runtime/Engine.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/TemporaryFolder.hpp"
#include "tools/drive/Scratch.hpp"

#include <variant>

namespace tv {

struct DriverOptions {
    // Empty is a fresh folder that goes with the driver.
    std::string dataFolder;
    std::uint64_t seed = 1;
    std::string language = "en";
    ScreenSize size;
    bool offersAlerts = true;
    GameOptions game;
};

// The real game, headless on a virtual clock, played by touches. One runs at a time.
//
// A name is an instance name or the dotted tail of a path, and means the topmost visible match.
// Whatever cannot be done throws std::runtime_error, and so does any fault that the game reports.
class Driver {
public:
    // A point in stage units, or a touchable point of a named or given object.
    using Target = std::variant<Point, std::string, const DisplayObject*>;
    using Observer = std::function<void(const std::string& line)>;

    explicit Driver(const DriverOptions& options = {}, Observer observer = {});
    ~Driver();

    // The folder that TUVALYN_DRIVE_DATA names, if it names one: then every driver plays in it,
    // whatever its options say, so that several test programs in turn play one game.
    static std::optional<std::string> sharedDataFolder();
    // That folder, or this one.
    static std::string sharedDataFolderOr(const std::string& own);

    Engine& engine() { return engine_; }
    Game& game() { return *game_; }
    HeadlessPlatform& platform() { return platform_; }

    void wait(double ms);
    // Runs until after the next frame tick, or for as long as a frame at the usual rate.
    void step();
    void until(std::string_view name, double mostMs = 60000);
    // False if the time ran out first.
    bool waitFor(const std::function<bool()>& condition, double mostMs = 60000);

    void tap(const Target& target);
    // Two taps of one double click, so far apart.
    static constexpr double doubleClickGapMs = 150;
    void doubleTap(const Target& target);
    void press(const Target& target, int clicks = 1);
    void move(const Target& target);
    void release(const Target& target);
    // Presses, waits and lets go there.
    void hold(const Target& target, double ms);
    // Where the finger is.
    void release() { release(engine_.pointer().position()); }
    // Downward.
    void wheel(double notches);
    void key(Key key);
    void type(std::string_view text);
    // Presses an alert's button, counted from 1.
    void answer(int button);
    void background();
    void foreground();

    // From the splash, the intro or the grid to the page with a grid position. Gives its tile's
    // name.
    std::string turnToTile(int position);
    // On from there to the chapter's first tick.
    void openChapter(int position);
    // Through the leave question to the grid.
    void leaveChapter();

    // Null unless a match is visible.
    DisplayObject* find(std::string_view name);
    bool sees(std::string_view name) { return find(name) != nullptr; }
    bool canTouch(std::string_view name);
    DisplayObject& object(std::string_view name);
    MovieClip& clip(std::string_view name);
    // Of a text field, or of the first one inside the object.
    std::string textOf(std::string_view name);
    Point pointOf(const Target& target);
    // Every visible named object, bottom first.
    std::vector<DisplayObject*> visibleObjects();
    void shot(const std::string& file);

    // What has happened, a line each: "analytics Start Game|Tap|", "stage HIDEBANNER", "sound x".
    const std::vector<std::string>& events() const { return events_; }
    bool saw(std::string_view line) const { return count(line) > 0; }
    int count(std::string_view line) const;
    // Gives the events of one kind without the kind's word, and forgets all events.
    std::vector<std::string> take(std::string_view kind);
    void forgetEvents() { events_.clear(); }

    // Called after each step of the clock, for a tool that draws every frame.
    std::function<void()> afterStep;

private:
    void advanceTo(double time);
    void checkFaults();

    Scratch scratch_;
    Observer observer_;
    std::vector<std::string> events_;
    std::string fault_;
    HeadlessPlatform platform_;
    Engine engine_;
    std::unique_ptr<Game> game_;
};

// Whether a finger there reaches the object, or the button that it is a part of.
bool touches(Point point, const DisplayObject& object);

// The first text field in or below an object, or null.
const TextField* firstTextIn(const DisplayObject& object);

} // namespace tv

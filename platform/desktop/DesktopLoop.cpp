/*
 * Drives the engine from one thread. Each turn of Loop::run() moves the engine's clock on by real
 * time, feeds it the waiting SDL events and any network change, matches cursor and text input to
 * its state, draws if a frame is due, and then sleeps until the next event or deadline. The engine
 * and the platform must outlive the call, for the loop only borrows them and the window.
 */
#include "platform/desktop/DesktopLoop.hpp"

#include "platform/desktop/NetworkWatch.hpp"
#include "runtime/render/Renderer.hpp"

#include <SDL.h>
#include <algorithm>
#include <chrono>

namespace tv {
namespace {

// After a longer stall, such as a suspend, the game goes on where it was and does not catch up.
constexpr double longestStepMs = 500;
// A signal that another thread takes does not end our wait.
constexpr double longestWaitMs = 200;
// A fast mouse must not make us draw a thousand times a second.
constexpr double shortestFrameMs = 8;
// With this much time before the next event, a piece of idle work is done.
constexpr double leastIdleMs = 25;

// A steady clock, so that setting the system's time cannot make the game jump or run backwards.
double realTime() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceBoot).count();
}

// A key outside the table gives Key::None, which handle() drops. Typed characters come through
// SDL_TEXTINPUT instead.
Key keyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},           {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_HOME, Key::Home},      {SDLK_END, Key::End}};
    const auto found = keys.find(code);
    return found == keys.end() ? Key::None : found->second;
}

class Loop {
public:
    Loop(Engine& engine, SDL_Window* window)
        : engine_(engine), window_(window), renderer_(engine) {}

    void run() {
        while (!engine_.isQuitting()) {
            // The clock moves first, so that the events below meet a game that is already at the
            // present time.
            advanceClock();
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                handle(event);
            }
            if (network_.hasChanged()) {
                engine_.networkChanged();
            }
            updateCursorAndKeyboard();
            // With the last draw at 1000 ms and the time now 1003, this is 5: nothing is drawn,
            // and the wait below lasts 5 ms at most. In the background only mustShow_ brings about
            // a draw.
            const double untilDraw = drawnAt_ + shortestFrameMs - realTime();
            if (untilDraw <= 0 && (engine_.isActive() || mustShow_)) {
                draw();
            }
            wait(untilDraw > 0 ? untilDraw : longestWaitMs);
        }
        engine_.finish();
    }

private:
    void advanceClock() {
        // The new reading is stored even when the step is cut. After a stall of 60000 ms the
        // engine moves on by 500, and the rest is never made up.
        const double before = std::exchange(clockAt_, realTime());
        engine_.advance(std::min(clockAt_ - before, longestStepMs));
    }

    void wait(double mostMs) {
        // The engine's clock has stood still since advanceClock(), so the real time spent since
        // then is taken off: due at 1040, now at 1000 and 10 ms spent leaves 30. With nothing due,
        // the huge default lets mostMs decide.
        const double untilDue =
            engine_.nextDue().value_or(1e18) - engine_.now() - (realTime() - clockAt_);
        // After a piece of idle work the loop goes round without sleeping, so that input is looked
        // at before the next piece.
        if (untilDue > leastIdleMs && engine_.isActive() && engine_.useIdleTime()) {
            return;
        }
        if (untilDue > 0 && !engine_.isQuitting()) {
            // The null pointer leaves the event in the queue for run() to poll. Rounding up keeps
            // a wait of 0.3 ms from becoming 0, which would make the loop spin.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(untilDue, mostMs))));
        }
    }

    Point onStage(int x, int y) const {
        PixelBox window;
        SDL_GetWindowSize(window_, &window.right, &window.bottom);
        // Undoes the mapping from stage to window, taken for the window's present size. The half
        // aims at the middle of the pixel.
        return renderer_.stageToCanvas(window).inverted().apply(Point{x + 0.5, y + 0.5});
    }

    // SDL reports a touch as the left mouse button too.
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            engine_.quit();
            break;
        case SDL_MOUSEMOTION:
            engine_.pointerMove(onStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // A press may come before the news of the focus, so the engine is made active
                // before it gets the press.
                engine_.setActive(true);
                engine_.pointerPress(onStage(event.button.x, event.button.y), event.button.clicks);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                engine_.pointerRelease(onStage(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive, and the engine is given the
            // opposite sign.
            engine_.wheel(-event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            // A held key repeats only for typing.
            if (const Key key = keyOf(event.key.keysym.sym);
                key != Key::None &&
                (event.key.repeat == 0 || (engine_.isTyping() && key != Key::Back))) {
                engine_.keyDown(key);
            }
            break;
        case SDL_TEXTINPUT:
            engine_.typeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window.event);
            break;
        }
    }

    void handleWindow(int change) {
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            engine_.setActive(true);
        } else if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) {
            engine_.setActive(false);
        } else if (change == SDL_WINDOWEVENT_LEAVE) {
            engine_.pointerLeave();
        } else if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // What the window showed may be gone or have the wrong size, so it must be drawn
            // again, even while the engine is inactive.
            renderer_.invalidate();
            mustShow_ = true;
        }
    }

    void updateCursorAndKeyboard() {
        SDL_Cursor* wanted =
            engine_.pointer().wantsHandCursor() ? hand_.get() : SDL_GetDefaultCursor();
        // This runs on every turn, so SDL is called only for a change. Where the system has no
        // hand cursor, the pointer stays as it is.
        if (wanted != nullptr && wanted != SDL_GetCursor()) {
            SDL_SetCursor(wanted);
        }
        if (engine_.isTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
            (engine_.isTyping() ? SDL_StartTextInput : SDL_StopTextInput)();
        }
    }

    void draw() {
        // Noted before the surface is asked for, so that a failed try also counts towards the
        // pace. mustShow_ then stays set for the next one.
        drawnAt_ = realTime();
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) {
            return;
        }
        const Uint32 format = surface->format->format;
        // Both formats hold red, green and blue in the same places and differ only in the top
        // byte, so the renderer can write straight into the window.
        const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
        // The pitch counts bytes and the stride pixels of four bytes: 3200 becomes 800.
        Canvas canvas{static_cast<std::uint32_t*>(surface->pixels),
                      surface->pitch / 4,
                      {0, 0, surface->w, surface->h}};
        if (!direct) {
            // The image is kept from one draw to the next, because render() reports only the areas
            // it changed. Just a new size replaces it.
            if (converted_.canvas().box != canvas.box) {
                converted_ = Image(surface->w, surface->h);
            }
            canvas = converted_.canvas();
        }
        std::vector<SDL_Rect> changed;
        for (const PixelBox& area : renderer_.render(canvas)) {
            changed.push_back({area.left, area.top, area.width(), area.height()});
        }
        if (!changed.empty() && !direct) {
            SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, canvas.pixels,
                              canvas.stride * 4, format, surface->pixels, surface->pitch);
        }
        if (!changed.empty()) {
            SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
        }
        mustShow_ = false;
    }

    Engine& engine_;
    SDL_Window* window_;
    Renderer renderer_;
    NetworkWatch network_;
    Image converted_; // Only for a display whose pixels are not ours.
    // Freed with the Loop, while the platform still keeps SDL up.
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> hand_{
        SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
    double clockAt_ = realTime();
    double drawnAt_ = 0;
    bool mustShow_ = true; // Also in the background.
};

} // namespace

void runInWindow(Engine& engine, DesktopPlatform& platform) {
    Loop(engine, platform.window()).run();
}

} // namespace tv

// The root: the default texts, the title and the game clip, one way only.
#include "chapters/envybird/Game.hpp"
#include "chapters/envybird/Progress.hpp"
#include "kit/Kit.hpp"
#include "kit/bridge/PlainRoot.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::envybird {

// Plays the title until the player presses the button, then stays on the game frame; no step here
// leads back to the title.
class EVB_Main : public kit::PlainRoot {
public:
    EVB_Main() {
        Progress::open();
        addFrameScript("lblgameintro", this, [this] {
            stop();
            kit::sounds().playSound("EVB_introSound");
            child("play_btn").on(event::press, this, &EVB_Main::onPlay);
        });
        addFrameScript("lblgame", this, [this] { stop(); });
    }

    static void bindClips(ClipLibrary& library) { library.bind<Game>("Game"); }

private:
    void onPlay() {
        // The listener goes first, so a second press can neither log the start again nor repeat
        // the jump to "lblgame".
        child("play_btn").off(event::press, this);
        kit::Hub::logEvent("EVB - Start Game");
        clip("newCouple_mc").gotoAndStop(2);
        gotoAndStop("lblgame");
    }
};

} // namespace tv::envybird

TUVALYN_MODULE(tv::envybird::EVB_Main)

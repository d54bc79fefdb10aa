// A chapter whose root is a plain clip: it plays on from its first frame to the title.
#include "kit/Kit.hpp"
#include "kit/bridge/PlainRoot.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::plain {

class Main : public kit::PlainRoot {
public:
    Main() {
        addFrameScript("title", this, [this] {
            stop();
            child("playBtn").on(event::click, this, &Main::onPlay);
        });
    }

private:
    void onPlay() {
        logUsageEvent("Plain - Play", {{"from", "title"}});
        logUsageEvent("Plain - Seen");
        logEvent("Plain - Start");
        gotoAndStop("game");
    }
};

} // namespace tv::plain

TUVALYN_MODULE(tv::plain::Main)

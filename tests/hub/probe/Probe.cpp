// A chapter that only reports, as "probe ..." lines, what the hub does to it.
#include "contract/ChapterModule.hpp"
#include "contract/Events.hpp"
#include "contract/PackageStatics.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/modules/Module.hpp"

namespace tv {
namespace {

void report(const std::string& line) {
    context().trace("probe", line);
}

// Runs as soon as the module is mapped, before anything could ask whether it is a chapter.
[[gnu::constructor]] void announceMapping() {
    context().trace("mapped", "probe");
}

class Probe : public Sprite, public ChapterModule {
public:
    Probe() {
        name = "probe";
        addChild(make<Shape>()).drawRect({-2000, -2000, 5000, 5000}, {Color::rgb(0x00ff00)});
        report("made");
        on(event::addedToStage, this, &Probe::onShown);
        on(lifeCycle::paused, this, [] { changePace("paused", 0); });
        on(lifeCycle::resumed, this, [] { changePace("resumed", 30); });
        on(lifeCycle::closed, this, [this] {
            changePace(drone_->isPlaying() ? "closed while sounding" : "closed in silence", 30);
        });
    }
    ~Probe() override { report("gone"); }

    void setPackageVars(PackageObject& package, const ChapterText& text) override {
        report("handed \"" + text["A"] + "\" in " + package.getLang());
    }

private:
    static void changePace(const char* why, double frameRate) {
        report(why);
        mainStage().setFrameRate(frameRate);
    }

    void onShown() {
        report("shown");
        drone_ = startSound("drone");
        PackageStatics::find()->isSoundMuted = true;
        stage()->on(event::press, this, [] { report("pressed"); });
        stage()->on(event::keyDown, this, [] { report("key"); });
    }

    Ref<SoundChannel> drone_;
};

} // namespace
} // namespace tv

TUVALYN_MODULE(tv::Probe)

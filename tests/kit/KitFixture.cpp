/*
 * Runs a whole engine for each kit test and writes down what comes out of it. restart() hooks the
 * engine's trace and some stage events into the two lists that tests compare, and the other
 * helpers drive the clock and the pointer of the engine that is current.
 */
#include "KitFixture.hpp"

#include "runtime/xml/XmlNode.hpp"

std::span<const tv::EmbeddedFile> testFiles();

namespace tv::kit {

KitFixture::~KitFixture() {
    EXPECT_EQ(engine_->faultCount(), 0);
}

void KitFixture::restart() {
    EXPECT_TRUE(!engine_ || engine_->faultCount() == 0);
    // The old engine ends before the lists are cleared, so that whatever is heard during its end
    // does not show up in the next run.
    engine_.reset();
    heard.clear();
    soundsStarted.clear();
    engine_.emplace(platform_, ContextOptions{folder_.path()});
    appScope().resources().add(testFiles());
    engine_->onTrace = [this](std::string_view kind, std::string_view text) {
        if (kind == "sound") {
            soundsStarted.emplace_back(text);
        } else if (kind == "open") {
            heard.emplace_back(text);
        }
    };
    for (std::string_view type : {stageEvent::hideYoYo, stageEvent::showTopBanner,
                                  stageEvent::checkInterstitial, stageEvent::rateUs}) {
        mainStage().on(type, &mainStage(), [this](Event& event) { heard.push_back(event.type); });
    }
    // Off the beat of the frame ticks, so that waiting for n frames sees exactly n.
    wait(1);
}

void KitFixture::tick(int frames) {
    wait(frames * 1000 / defaultFrameRate);
}

void KitFixture::tap(const DisplayObject& object) {
    const Point middle = object.stageBounds().center();
    engine_->pointerPress(middle);
    engine_->pointerRelease(middle);
}

ChapterText KitFixture::record(const std::string& row) {
    return ChapterText(XmlNode::parse("<Record>" + row + "</Record>"));
}

} // namespace tv::kit

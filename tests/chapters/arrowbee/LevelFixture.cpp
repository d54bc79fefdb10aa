/*
 * Puts a level on the stage without the rest of the game and drives it by pointer events and
 * single frames. A test calls open() or play(), acts, and then steps with tick() or framesUntil();
 * what the level signals meanwhile gathers in isReady and outcome.
 */
#include "tests/chapters/arrowbee/LevelFixture.hpp"

#include "chapters/arrowbee/MathHelper.hpp"
#include "chapters/arrowbee/level/LevelHolder.hpp"

std::span<const tv::EmbeddedFile> arrowbeeFiles();

namespace tv::arrowbee {

LevelFixture::LevelFixture() {
    appScope().resources().add(arrowbeeFiles());
}

void LevelFixture::open(int number) {
    engine.stage().removeAllChildren();
    // The registry is cleared before the new level is made, so nothing from the previous one
    // carries over. For the same reason play() sets the arrow kind only after open().
    VarRegistry::resetEverything();
    level = makeLevel(levelSetup(number));
    engine.stage().addChild(make<LevelHolder>(level, levelSetup(number).framing));
    isReady = false;
    outcome.clear();
    level->hideHudSignal.add(&listener_, [&](const std::string& hud) { isReady = hud == "Show"; });
    // Texts are appended, not replaced, so a second signal would show, as in "wonwon".
    level->winSignal.add(&listener_, [&] { outcome += "won"; });
    level->loseSignal.add(&listener_, [&] { outcome += "lost"; });
}

void LevelFixture::play(int number, ArrowKind kind) {
    open(number);
    VarRegistry::currentArrowNumber = kind;
    awaitArcher();
}

void LevelFixture::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.advanceTo(engine.nextFrameTime().value());
    }
    ASSERT_EQ(engine.faultCount(), 0);
}

int LevelFixture::framesUntil(const std::function<bool()>& condition) {
    int frames = 0;
    for (; !condition(); tick()) {
        // That is 720 frames. It throws because a gtest ASSERT cannot be used in a function that
        // returns a value.
        if (++frames > 30 * 24) {
            throw std::runtime_error("it never came to that");
        }
    }
    return frames;
}

int LevelFixture::awaitArcher() {
    return framesUntil([&] { return isReady; });
}

void LevelFixture::dragFromArcher(Point to) {
    engine.pointerPress(level->child("archer").localToStage({}));
    engine.pointerMove(level->localToStage(to));
}

void LevelFixture::tap(Point point) {
    engine.pointerPress(level->localToStage(point));
    release();
}

AWB_Arrow& LevelFixture::shoot(double degreesUp, double length) {
    const DisplayObject& archer = level->child("archer");
    // The y axis points down, so 30 degrees up is -30 for an archer facing right and 210 for a
    // mirrored one facing left.
    const double angle = archer.scaleY < 0 ? 180 + degreesUp : -degreesUp;
    dragFromArcher(archer.position() + MathHelper::unitVector(angle) * length);
    release();
    framesUntil([&] { return arrow() != nullptr; });
    return *arrow();
}

AWB_Arrow* LevelFixture::arrow() const {
    for (const Ref<DisplayObject>& child : level->children()) {
        if (auto* found = dynamic_cast<AWB_Arrow*>(child.get())) {
            return found;
        }
    }
    return nullptr;
}

std::string LevelFixture::reactions() const {
    std::string frames;
    // The length of the text doubles as the count of couples read: after "12" comes couple3. This
    // holds while frame numbers have one digit.
    while (auto* couple = level->find<MovieClip>("couple" + std::to_string(frames.size() + 1))) {
        frames += std::to_string(couple->currentFrame());
    }
    return frames;
}

} // namespace tv::arrowbee

/*
 * Passes frame rate and focus on to the engine, which holds them, so every stage that shares an
 * engine reads and sets the same values.
 */
#include "runtime/display/Stage.hpp"

#include "runtime/Engine.hpp"

namespace tv {

Stage::Stage(Scope& scope) : Sprite(scope) {}

double Stage::frameRate() const {
    return engine().frameRate();
}

void Stage::setFrameRate(double framesPerSecond) {
    engine().setFrameRate(framesPerSecond);
}

DisplayObject* Stage::focus() const {
    return engine().focus();
}

void Stage::setFocus(DisplayObject* object) {
    engine().setFocus(object);
}

Stage& mainStage() {
    return engine().stage();
}

} // namespace tv

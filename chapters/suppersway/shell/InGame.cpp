/*
 * Opens a date by logging its suitor number and placing the dressing section, already started, in
 * the holder.
 */
#include "chapters/suppersway/shell/InGame.hpp"

#include "chapters/suppersway/sections/DressSection.hpp"
#include "kit/Kit.hpp"

namespace tv::suppersway {

void InGame::IngameInit() {
    kit::Hub::logEvent("SPW - Start (" + std::to_string(GameVarables::level) + ")");
    Ref<DressSection> dressing = make<DressSection>("DressSection");
    addSection_mc().addChild(dressing).DressInit();
}

} // namespace tv::suppersway

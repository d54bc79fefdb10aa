/*
 * Dresses the emoticon: types count from 0, its clip's frames from 1.
 */
#include "chapters/flaskflirt/game/KVB_Emoticon.hpp"

namespace tv::flaskflirt {

void KVB_Emoticon::initialize() {
    clicked = false;
    setUI("KVB_EmoticonUI").gotoAndStop(type + 1);
    mouseChildren = false;
    dipsUnderPress = true;
}

} // namespace tv::flaskflirt

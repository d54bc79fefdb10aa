// What is served in place of a downloadable chapter: a card that says its game is not included.
#include "kit/Kit.hpp"
#include "kit/screens/ChapterMain.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::card {

class CardScreen : public kit::BaseScreen {
    void initialize() override {
        setUI("cardScreen");
        kit::Hub::hideYoYo();
        kit::sounds().playSound("terraceWaltz");
    }
};

class Main : public kit::ChapterMain {
    void initMain() override { addScreen(make<CardScreen>()); }
};

} // namespace tv::card

TUVALYN_MODULE(tv::card::Main)

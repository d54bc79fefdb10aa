#include "chapters/arrowbee/level/Levels.hpp"

namespace tv::arrowbee {
namespace {

// The couple on the balcony has a reaction for each partner, and takes its time over both.
class AWB_Level3 : public SuperLevel {
public:
    using SuperLevel::SuperLevel;

private:
    static constexpr int balconyTime = 12;
    static constexpr int cafeTime = 6;

    void CoupleActions(const std::string& partner) override {
        const bool isNew = couples_.strike(partner, Couples::reactionFrame + (partner == "c2"));
        if (partner == "c3" || partner == "c4") {
            referee_.coupleTime = cafeTime;
        } else if (isNew) {
            referee_.coupleTime = balconyTime;
        }
    }
};

} // namespace

Ref<SuperLevel> makeLevel(const LevelSetup& setup) {
    if (setup.number == 3) {
        return make<AWB_Level3>(setup);
    }
    return make<SuperLevel>(setup);
}

} // namespace tv::arrowbee

#pragma once

#include "runtime/display/Sprite.hpp"

namespace tv::hub {

class PackageClass;
struct PromotionEntry;

// The promotion sticker of the game screen. On any other screen it does nothing.
class Sticker : public Object {
public:
    explicit Sticker(PackageClass& hub) : hub_(hub) {}

    // Each time the game screen is shown.
    void initYoYo();
    // Shows the next entry, at the height that the open chapter has for it.
    void showYoYo();
    void hideYoYo();

private:
    Sprite* holder() const;
    void empty();
    void YoYoClicked();

    PackageClass& hub_;
    const PromotionEntry* entry_ = nullptr;
};

} // namespace tv::hub

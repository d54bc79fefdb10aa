/*
 * Places one promotion entry's image in the game screen's sticker holder, and opens its address on
 * a click. The image belongs to the entry's slot in ORVAdHelper and is only lent to the holder, so
 * it is detached before another takes its place.
 */
#include "hub/ads/Sticker.hpp"

#include "hub/PackageClass.hpp"
#include "hub/ads/ORVAdHelper.hpp"

namespace tv::hub {

Sprite* Sticker::holder() const {
    return hub_.find<Sprite>("gs_StickerLoader");
}

void Sticker::initYoYo() {
    empty();
    holder()->visible = false;
    holder()->handCursor = true;
    holder()->on(event::click, this, &Sticker::YoYoClicked);
}

void Sticker::empty() {
    if (const PromotionEntry* shown = std::exchange(entry_, nullptr)) {
        shown->loader->removeFromParent();
    }
}

void Sticker::showYoYo() {
    const std::optional<ChapterRecord> record = hub_.store.at(hub_.host.levelNum());
    if (holder() == nullptr || !record) {
        return;
    }
    holder()->x = hub_.appRect.left() + ChapterHost::edgeGap;
    holder()->y = record->yoyopos();
    holder()->visible = true;
    empty();
    const std::string module = record->path();
    // The part before the first dot names the module: "maze.bin" gives "maze", and a path without
    // a dot is used whole.
    entry_ = ORVAdHelper::getInstance().getNextYoyoBut(module.substr(0, module.find('.')));
    if (entry_ != nullptr) {
        holder()->addChild(entry_->loader);
    }
}

void Sticker::hideYoYo() {
    if (holder() != nullptr) {
        holder()->visible = false;
    }
    ORVAdHelper::getInstance().updateAdFrequency();
}

void Sticker::YoYoClicked() {
    // The holder can be visible with no entry in it, when every promotion leads to the open
    // chapter.
    if (entry_ != nullptr && hub_.connectivity.requireOnline()) {
        hub_.logEvent("Promo Clicked", {{"Property", entry_->image_url}});
        openUrl(entry_->click_url);
    }
}

} // namespace tv::hub

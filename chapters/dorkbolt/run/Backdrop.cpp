/*
 * Keeps two street tiles end to end and replaces the leading one when it has scrolled off to the
 * left. The end tile stays on top of them, and Runner moves it.
 */
#include "chapters/dorkbolt/run/Backdrop.hpp"

#include "runtime/display/Stage.hpp"

namespace tv::dorkbolt {
namespace {

constexpr double tileOverlap = 10;

} // namespace

Backdrop::Backdrop(Sprite& layer, const Level& level, double left) : layer_(layer), level_(level) {
    trailing_ = lay("bg_mc1", "background1", left);
    // lay runs before the exchange, so nextX still measures the first tile: if that is 900 wide at
    // 0, the second goes to 890.
    leading_ = std::exchange(trailing_, lay("bg_mc1", "background2", nextX()));
}

void Backdrop::scroll() {
    leading_->x -= level_.run.speed;
    trailing_->x -= level_.run.speed;
    if (leading_->x <= -leading_->width()) {
        leading_->removeFromParent();
        leading_ = std::exchange(trailing_, lay("middlebg_mc", leading_->name, nextX()));
        // The fresh tile was added on top, so the end tile has to be raised again.
        if (endTile_) {
            layer_.addChild(endTile_);
        }
    }
}

MovieClip& Backdrop::addEndTile() {
    endTile_ = lay("myend_bg", "endbg1", stageWidth);
    return *endTile_;
}

Ref<MovieClip> Backdrop::lay(std::string_view id, const std::string& name, double x) {
    Ref<MovieClip> tile = makeClip(id, {{"look", std::string(level_.look)}});
    tile->name = name;
    layer_.addChild(tile).x = x;
    return tile;
}

double Backdrop::nextX() const {
    return trailing_->x + trailing_->width() - tileOverlap;
}

} // namespace tv::dorkbolt

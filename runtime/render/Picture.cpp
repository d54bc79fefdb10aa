/*
 * Pictures each hold their own list of rasters, and a shared set of the pictures that have had any
 * lets one byte limit be enforced over all of them. Lookups that hand out a raster for use stamp
 * it with the current round, endFrame() moves the round on, and makeRoom() drops rasters in order
 * of that stamp.
 */
#include "runtime/render/Picture.hpp"

#include <algorithm>
#include <unordered_set>

namespace tv {
namespace {

constexpr std::size_t rasterBudget = 32 << 20;
constexpr std::size_t mostRastersOfOnePicture = 24;
constexpr double touchMapSide = 384;

std::uint64_t picturesMade = 0;
std::uint64_t round = 1;
// The round in which makeRoom() last ran out of idle rasters. Nothing more can become idle before
// endFrame(), so another search in that round would be wasted.
std::uint64_t roundWithoutIdle = 0;
std::unordered_set<const Picture*> withRasters;

} // namespace

Picture::Picture() : serial_(++picturesMade) {}

Picture::~Picture() {
    withRasters.erase(this);
}

bool Picture::covers(Point point) const {
    const Rect box = bounds();
    if (!box.contains(point)) {
        return false;
    }
    // Pixels already drawn at half size or more answer without any painting.
    auto ready = std::ranges::find_if(rasters_, [&](const Raster& raster) {
        return std::abs(raster.scale().x) >= 0.5 && raster.isDrawnAt(point);
    });
    // Bounds of 768 by 200 are tested at scale 0.5; those within 384 stay at 1.
    const double scale = std::min(1.0, touchMapSide / std::max(box.width, box.height));
    Raster& raster = ready != rasters_.end() ? *ready : rasterAt({scale, scale});
    raster.lastUsed = round;
    return raster.alphaAt(point) >= 128;
}

Raster* Picture::keptRasterAt(Point scale) const {
    const auto found = std::ranges::find_if(rasters_, [&](const Raster& raster) {
        return std::abs(raster.scale().x - scale.x) + std::abs(raster.scale().y - scale.y) < 1e-5;
    });
    return found != rasters_.end() ? &*found : nullptr;
}

Raster& Picture::rasterAt(Point scale) const {
    Raster* found = keptRasterAt(scale);
    if (found == nullptr) {
        const auto oldest = std::ranges::min_element(rasters_, {}, &Raster::lastUsed);
        // Rasters used in this round may still be referred to, so the list can outgrow its limit
        // until the round ends. The size test also keeps the end iterator of an empty list from
        // being read.
        if (rasters_.size() >= mostRastersOfOnePicture && oldest->lastUsed < round) {
            rasters_.erase(oldest);
        }
        found = &rasters_.emplace_back(*this, scale);
        withRasters.insert(this);
    }
    found->lastUsed = round;
    return *found;
}

Raster* Picture::rasterBetween(double least, double most) const {
    for (Raster& raster : rasters_) {
        const auto [low, high] =
            std::minmax({std::abs(raster.scale().x), std::abs(raster.scale().y)});
        if (low >= least && high <= most) {
            raster.lastUsed = round;
            return &raster;
        }
    }
    return nullptr;
}

void Picture::endFrame() {
    ++round;
}

void Picture::makeRoom() {
    if (Raster::totalBytes() <= rasterBudget || roundWithoutIdle == round) {
        return;
    }
    std::vector<std::pair<const Picture*, std::list<Raster>::iterator>> idle;
    for (const Picture* picture : withRasters) {
        for (auto raster = picture->rasters_.begin(); raster != picture->rasters_.end(); ++raster) {
            // What the last frame showed stays too: pixels are also drawn between frames, for
            // a hit test or a bitmap, and the next frame will want them again.
            if (raster->lastUsed + 1 < round) {
                idle.emplace_back(picture, raster);
            }
        }
    }
    // Serials break ties, as the set's own order is arbitrary.
    std::ranges::sort(idle, {}, [](const auto& entry) {
        return std::pair(entry.second->lastUsed, entry.first->serial());
    });
    // A little more than is needed, so that the next small picture does not start this again.
    for (const auto& [picture, raster] : idle) {
        if (Raster::totalBytes() <= rasterBudget * 15 / 16) {
            return;
        }
        // Each raster's destructor lowers totalBytes(), which is what ends this loop.
        picture->rasters_.erase(raster);
    }
    roundWithoutIdle = round;
}

} // namespace tv

/*
 * Flattens a tree of display objects into a list of items to fill, copy or sample, with Begin,
 * Mask and End items around groups that need a layer. A State carries the transform, clip, tint
 * and a hash of the enclosing layers down the tree. For each picture the list decides between
 * exact pixels and borrowed ones of another scale, and it notes in ahead_ which pixels will soon
 * be wanted. What it must remember between frames, such as the last scale and the halos, is kept
 * on the objects themselves.
 */
#include "runtime/render/DrawList.hpp"

#include "runtime/render/Glow.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/time/Timer.hpp"

#include <algorithm>
#include <bit>

namespace tv {
namespace {

constexpr double pressDip = 0.94;
constexpr double restAfterMs = 150;
// Anything fainter would get a weight of 0, as 1 / 256 is the least that makes 1.
constexpr double faintest = 1.0 / 256;
// Sampling counts in 16.16 fixed point.
constexpr double longestRasterSide = 16000;
// Up to this many pixels a picture is sampled from finer pixels than it shows at, to stay crisp.
constexpr double smallPicture = 300 * 300;
// How soon a zoom must want new pixels for them to be drawn ahead.
constexpr double framesOfZoomAhead = 12;

// Works on the values' exact bits and depends on their order, so swapping two values gives another
// hash.
std::uint64_t hashed(std::uint64_t hash, std::initializer_list<double> values) {
    for (const double value : values) {
        hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    return hash;
}

std::uint32_t packed(const Color& color) {
    const auto byte = [](double value) {
        // The conversion cuts off the fraction. The small addition keeps a product that should be
        // whole, but came out a hair too low, from losing a whole step.
        return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 1e-6);
    };
    return byte(color.alpha) << 24 | byte(color.red) << 16 | byte(color.green) << 8 |
           byte(color.blue);
}

std::uint32_t weight(double share) {
    return static_cast<std::uint32_t>(std::clamp(share, 0.0, 1.0) * 256);
}

Color premultiplied(const Color& color, double alpha) {
    return {color.red * alpha, color.green * alpha, color.blue * alpha, alpha};
}

// The outer tint lies over the inner one.
Color tintWithin(const Color& outer, const Color& inner) {
    // Both colours are premultiplied. Two tints of alpha 0.5 together give 0.5 + 0.5 * 0.5 = 0.75.
    const double through = 1 - outer.alpha;
    return {outer.red + inner.red * through, outer.green + inner.green * through,
            outer.blue + inner.blue * through, outer.alpha + inner.alpha * through};
}

// The square root of the factor by which areas grow: scaling by 2 and 8 gives 4. Turning does not
// change it.
double sizeOf(const Matrix& transform) {
    return std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
}

// Radii in eighths of an octave, so that a zoom does not make a halo for every frame.
double roundedRadius(double radius) {
    // A radius of 10 has a logarithm of about 3.32, which rounds to 3.375 and gives about 10.4.
    return std::exp2(std::round(std::log2(radius) * 8) / 8);
}

// The longer of the two axes decides, so that a stretched picture has enough pixels along it. The
// floor of 0.2 keeps the scale away from zero for tiny pictures.
double shownScale(const Matrix& transform) {
    return std::max(
        {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d), 0.2});
}

bool isUpright(const Matrix& transform) {
    return std::abs(transform.b) + std::abs(transform.c) < 1e-9;
}

// Whether a picture at rest has pixels that lie one to one on the target's.
bool isCopied(const Matrix& transform, const Rect& ink) {
    return isUpright(transform) && std::max(ink.width, ink.height) < longestRasterSide;
}

} // namespace

void DrawList::add(const DisplayObject& object, const Matrix& transform, const PixelBox& clip) {
    addObject(object, {transform, clip});
}

void DrawList::clear() {
    items_.clear();
    ahead_.clear();
    // The allowance for sharpening is shared by the whole list and renewed only here, so the list
    // has to be cleared before each frame.
    pixelsToSharpen_ = sharpenedEachFrame;
}

void DrawList::addObject(const DisplayObject& object, State state) {
    if (object.dipped_ && sharpness_ != Sharpness::Any) {
        // The dip comes before the crop, so the crop shrinks along with the object.
        state.transform = state.transform * Matrix::scaling(pressDip, pressDip);
    }
    if (object.crop) {
        state.clip =
            state.clip.intersection(PixelBox::nearest(state.transform.apply(*object.crop)));
    }
    // The transform is inverted later to find the way from target to raster, so a flattened object
    // has to stop here.
    if (object.alpha < faintest || state.clip.isEmpty() || !state.transform.isInvertible()) {
        return;
    }
    if (object.tintAmount > 0) {
        state.tint =
            tintWithin(state.tint, premultiplied(object.tint, std::min(object.tintAmount, 1.0)));
    }
    // The halo goes in first, to lie beneath the object, and without the tint. Its radius is
    // handed on in target pixels, so that children with scales of their own get the same width.
    if (object.glow && object.glow->color.alpha > 0 && object.glow->radius > 0) {
        State under = state;
        under.tint = {};
        addGlow(object, under, *object.glow, object.glow->radius * sizeOf(state.transform),
                object.alpha);
    }
    // An object without children or mask needs no layer: its alpha goes straight into its
    // pictures' shades.
    if (object.mask_ || (object.alpha < 1 && !object.children().empty())) {
        addLayer(object, state);
    } else {
        addContent(object, state, object.alpha);
    }
}

// A group fades as one piece, so that its parts do not show through each other.
void DrawList::addLayer(const DisplayObject& object, State state) {
    const std::size_t begin = items_.size();
    items_.push_back({DrawItem::Kind::Begin});
    // The group's alpha and the presence of a mask enter the signature of every item inside, so a
    // fading group changes them all although their own values stay the same.
    state.layers = hashed(state.layers, {object.alpha, object.mask_ ? 2.0 : 1.0});
    addContent(object, state, 1);
    PixelBox box = boxFrom(begin);
    // A single item cannot overlap another, so Begin is dropped and the group's alpha folded into
    // the item: 256 * 128 / 256 = 128. No nested layer can be inside, as it would take at least
    // three items, so no stored index goes stale.
    if (!object.mask_ && items_.size() == begin + 2) {
        items_.erase(items_.end() - 2);
        items_.back().shade.alpha = items_.back().shade.alpha * weight(object.alpha) / 256;
        return;
    }
    if (object.mask_) {
        const std::size_t mask = items_.size();
        items_.push_back({DrawItem::Kind::Mask});
        // The mask is clipped to the content's box, since it matters nowhere else, and starts
        // without a tint.
        addObject(*object.mask_,
                  {state.transform * object.maskMatrix(), box, {}, hashed(state.layers, {3})});
        box = box.intersection(boxFrom(mask));
    }
    if (box.isEmpty()) {
        items_.resize(begin);
        return;
    }
    // Begin can be completed only now that its contents are known. It is reached by index because
    // a reference would not survive the growth of items_.
    items_[begin].box = box;
    items_[begin].shade.alpha = weight(object.alpha);
    items_[begin].end = items_.size();
    items_.push_back({DrawItem::Kind::End});
}

PixelBox DrawList::boxFrom(std::size_t first) const {
    PixelBox box;
    for (std::size_t i = first; i < items_.size(); ++i) {
        box = box.united(items_[i].box);
    }
    return box;
}

void DrawList::addContent(const DisplayObject& object, const State& state, double alpha) {
    if (const auto pictures = object.pictures(); !pictures.empty()) {
        const bool resting = isResting(object, state);
        const double size = sizeOf(state.transform);
        // The size from the previous drawing gives the zoom per frame: going from 1 to 1.02 yields
        // 1.02. An object drawn for the first time counts as not zooming.
        const double before = std::exchange(object.drawnSize_, size);
        const double zoom = before > 0 ? size / before : 1;
        for (const PicturePtr& picture : pictures) {
            addPicture(picture, state, alpha, resting, zoom);
        }
    }
    State inner = state;
    for (const Ref<DisplayObject>& child : object.children()) {
        // Masks are left out here, because addLayer draws them for the object they belong to.
        if (child->visible && !child->isMask()) {
            inner.transform = state.transform * child->matrix();
            addObject(*child, inner);
        }
    }
}

// Each picture has a halo of its own, all beneath the object, where the pictures cover the
// halos' insides.
void DrawList::addGlow(const DisplayObject& object, const State& state, const Glow& glow,
                       double radius, double alpha) {
    const auto pictures = object.pictures();
    if (!pictures.empty()) {
        // Turns the radius back into the object's own units: 10 target pixels at a scale of 2 make
        // 5, before rounding.
        const double own = roundedRadius(radius / std::max(sizeOf(state.transform), 1e-6));
        auto& halos = object.glowPictures_;
        // The items point to rasters obtained from the halos, so the halos are kept by the object
        // and not just for this call.
        halos.resize(pictures.size());
        const bool resting = isResting(object, state);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            halos[i] = glowPicture(pictures[i], glow.color, own);
            addPicture(halos[i], state, alpha, resting, 1);
        }
    }
    State inner = state;
    for (const Ref<DisplayObject>& child : object.children()) {
        if (child->visible && !child->isMask() && child->alpha >= faintest) {
            inner.transform = state.transform * child->matrix();
            // Halos are added without a layer, so each child's alpha is multiplied in on the way
            // down.
            addGlow(*child, inner, glow, radius, alpha * child->alpha);
        }
    }
}

// Best always counts as resting and Any never does. In Live, each change of scale restarts a wait
// of 150 ms, and even then the object rests only once sharpen has its pixels ready. An object
// whose scale has never changed rests at once.
bool DrawList::isResting(const DisplayObject& object, const State& state) {
    if (sharpness_ != Sharpness::Live) {
        return sharpness_ == Sharpness::Best;
    }
    const Point scale{state.transform.a, state.transform.d};
    if (object.drawnScale_ && *object.drawnScale_ != scale) {
        object.rescaledAt_ = now();
    }
    object.drawnScale_ = scale;
    if (object.rescaledAt_ && now() - *object.rescaledAt_ > restAfterMs && sharpen(object, state)) {
        object.rescaledAt_.reset();
    }
    return !object.rescaledAt_;
}

// After a zoom a whole scene wants new pixels at once. They are drawn over several frames, during
// which it goes on borrowing. True when all that shows of the object is ready.
bool DrawList::sharpen(const DisplayObject& object, const State& state) {
    const Matrix& transform = state.transform;
    const PixelBox origin = PixelBox::nearest({transform.tx, transform.ty, 0, 0});
    // Pictures that need no exact pixels count as ready: those that will be sampled, have a plain
    // colour or lie outside the clip. The search stops at the first one that is not ready, and a
    // later frame takes it up again.
    return std::ranges::all_of(object.pictures(), [&](const PicturePtr& picture) {
        const Rect ink = transform.apply(picture->inkBounds());
        return !isCopied(transform, ink) || picture->plainColor() ||
               !ink.intersects(state.clip.rect()) ||
               picture->rasterAt({transform.a, transform.d})
                   .drawSome(state.clip.moved(-origin.left, -origin.top), pixelsToSharpen_);
    });
}

void DrawList::addAhead(const PicturePtr& picture, const Matrix& transform, const PixelBox& near,
                        Point scale) {
    // Leads from the target through the picture's own units to the raster's pixels, so that only
    // the part near the clip is asked for.
    const Matrix toRaster = Matrix::scaling(scale.x, scale.y) * transform.inverted();
    const PixelBox area = PixelBox::around(toRaster.apply(near.rect())).grown(2);
    // Nothing is drawn here. A raster that already has all of the area needs no request.
    const Raster* raster = picture->keptRasterAt(scale);
    if (raster == nullptr || raster->missingPixels(area) > 0) {
        ahead_.push_back({picture, scale, area});
    }
}

void DrawList::addPicture(const PicturePtr& shared, const State& state, double alpha, bool resting,
                          double zoom) {
    const Picture& picture = *shared;
    const Matrix& transform = state.transform;
    const Rect ink = transform.apply(picture.inkBounds());
    DrawItem item{DrawItem::Kind::Sample, PixelBox::around(ink).grown(2).intersection(state.clip)};
    // Reaches past the clip by aheadMargin, to catch pictures about to move into view. Only live
    // drawing looks ahead.
    const PixelBox near =
        sharpness_ == Sharpness::Live && !ink.isEmpty()
            ? PixelBox::around(ink).grown(2).intersection(state.clip.grown(aheadMargin))
            : PixelBox{};
    if (ink.isEmpty() || item.box.isEmpty()) {
        if (near.isEmpty() || picture.plainColor()) {
            // Nothing to draw.
        } else if (isCopied(transform, ink)) {
            // While the scale still changes, exact pixels would be outdated before they are shown.
            if (resting) {
                addAhead(shared, transform, near, {transform.a, transform.d});
            }
        } else if (const Raster* kept = keptToSample(picture, transform)) {
            // Asks for more of a raster that is already being borrowed, where there is one,
            // instead of starting another scale.
            addAhead(shared, transform, near, kept->scale());
        } else {
            const double scale = scaleToSample(picture, shownScale(transform));
            addAhead(shared, transform, near, {scale, scale});
        }
        return;
    }
    // The tint is already premultiplied, as Shade expects. A red tint of alpha 0.25 gives a keep
    // of 192 and a tint whose red is 63.
    item.shade = {weight(alpha), weight(1 - state.tint.alpha), packed(state.tint) & 0x00ffffff};
    // A turned plain picture is sampled instead, because a fill covers an upright box of whole
    // pixels.
    if (const std::optional<Color> plain =
            isUpright(transform) ? picture.plainColor() : std::nullopt) {
        item.kind = DrawItem::Kind::Fill;
        item.box = PixelBox::nearest(ink).intersection(state.clip);
        item.color = packed(premultiplied(*plain, plain->alpha));
    } else if (resting && isCopied(transform, ink)) {
        item.kind = DrawItem::Kind::Copy;
        item.raster = &picture.rasterAt({transform.a, transform.d});
        // Rounds to whole pixels, with halves going up: 2.5 becomes 3 and -2.5 becomes -2. From
        // there a shift alone leads to the raster, without mixing neighbours.
        const Point origin{std::floor(transform.tx + 0.5), std::floor(transform.ty + 0.5)};
        item.toRaster = Matrix::translation(-origin.x, -origin.y);
        item.box = item.raster->box()
                       .grown(-1)
                       .moved(static_cast<int>(origin.x), static_cast<int>(origin.y))
                       .intersection(state.clip);
    } else {
        item.raster = &rasterToSample(picture, transform);
        const Point scale = item.raster->scale();
        item.toRaster = Matrix::scaling(scale.x, scale.y) * transform.inverted();
    }
    if (item.raster != nullptr && near != item.box) {
        addAhead(shared, transform, near, item.raster->scale());
    }
    if (item.kind == DrawItem::Kind::Sample && zoom != 1 && sharpness_ == Sharpness::Live) {
        // The pixels that the zoom will want once these are too fine or too coarse for it, if at
        // its speed that is a few frames away.
        const double kept = std::abs(item.raster->scale().x);
        const double shown = shownScale(transform);
        const bool small = isSmall(picture, shown);
        const bool out = zoom < 1;
        // The divisors are the limits of keptToSample, turned around to tell at which shown scale
        // the present raster stops being acceptable.
        const double shownThen = kept / (small ? (out ? 1.6 : 1.15) : (out ? 2.2 : 0.8));
        // Counts the frames until then at the present speed. For a large picture with kept and
        // shown both 1 and a zoom of 1.02, the limit is 1 / 0.8 = 1.25, and log(1.25) / log(1.02)
        // is about 11.3, so the next pixels are asked for now.
        if (std::log(shownThen / shown) / std::log(zoom) < framesOfZoomAhead) {
            // Going one percent past the limit picks the scale for the time when the old raster no
            // longer serves.
            const double next = scaleToSample(picture, shownThen * (out ? 0.99 : 1.01));
            addAhead(shared, transform, near, {next, next});
        }
    }
    const Matrix& m = item.toRaster;
    const Rect box = item.box.rect();
    const Point scale = item.raster != nullptr ? item.raster->scale() : Point{};
    // Mixes what the item's look depends on: the layers around it, the picture, the way to its
    // raster, the raster's scale, the box, the alpha and the tint.
    item.signature =
        hashed(state.layers ^ picture.serial(),
               {m.a, m.b, m.c, m.d, m.tx, m.ty, scale.x, scale.y, box.x, box.y, box.width,
                box.height, alpha, state.tint.alpha, static_cast<double>(item.shade.tint)});
    // The box was narrowed again for fills and copies, and may have become empty since the first
    // test.
    if (!item.box.isEmpty()) {
        items_.push_back(item);
    }
}

bool DrawList::isSmall(const Picture& picture, double shown) {
    const Rect ink = picture.inkBounds();
    // Measured by area as shown: a picture of 600 by 600 at a scale of 0.5 covers exactly 90000
    // pixels and still counts as small.
    return ink.width * ink.height * shown * shown <= smallPicture;
}

// Kept pixels that a turned or zooming picture may be sampled from, or null.
Raster* DrawList::keptToSample(const Picture& picture, const Matrix& transform) const {
    // The best quality borrows nothing, so a raster of the computed scale is used each time.
    if (sharpness_ == Sharpness::Best) {
        return nullptr;
    }
    const Rect ink = picture.inkBounds();
    const double shown = shownScale(transform);
    const double most = longestRasterSide / std::max(ink.width, ink.height);
    const bool small = isSmall(picture, shown);
    // A small picture accepts 1.15 to 1.6 times the shown scale, a large one 0.8 to 2.2 times.
    // Both ends are capped so that no raster side exceeds the fixed point range: a side of 4000
    // allows a scale of at most 4.
    const double least = std::min(shown * (small ? 1.15 : 0.8), most);
    return picture.rasterBetween(least, std::min(shown * (small ? 1.6 : 2.2), most));
}

// The scale of the pixels to draw for sampling a picture shown at `shown`, when none that will do
// are kept.
double DrawList::scaleToSample(const Picture& picture, double shown) {
    const Rect ink = picture.inkBounds();
    const double most = longestRasterSide / std::max(ink.width, ink.height);
    const double steps = 4; // For each doubling of the scale.
    // Scales go up in quarter octaves, so that a zoom passes through few rasters. A small picture
    // shown at 1 wants 1.3 and gets about 1.41, inside the range that keptToSample accepts.
    // Subtracting 0.1 lets a scale just above a step make do with that step.
    const double wanted = isSmall(picture, shown) ? shown * 1.3 : shown;
    return std::min(std::exp2(std::ceil(std::log2(wanted) * steps - 0.1) / steps), most);
}

Raster& DrawList::rasterToSample(const Picture& picture, const Matrix& transform) const {
    // Looking for a kept raster first is what lets a turning or zooming picture go on without new
    // pixels in every frame.
    if (Raster* kept = keptToSample(picture, transform)) {
        return *kept;
    }
    const double scale = scaleToSample(picture, shownScale(transform));
    return picture.rasterAt({scale, scale});
}

} // namespace tv

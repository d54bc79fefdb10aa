/*
 * Places an object in a tree of parents and children and works out where it is and what it covers.
 * Positions go through matrix, which maps local to parent coordinates; stageMatrix multiplies
 * these up to the root, and its inverse brings stage points back. Bounds and shape tests recurse
 * through the children, with mask and crop limiting the result. announce sends the stage events
 * down the tree, while isGone and retire settle whether an object still counts as in use.
 */
#include "runtime/display/DisplayObject.hpp"

#include "runtime/Engine.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/render/Picture.hpp"

#include <algorithm>

namespace tv {
namespace {

std::uint64_t objectsMade = 0;

} // namespace

DisplayObject::DisplayObject(Scope& scope)
    : EventDispatcher(scope), name("instance" + std::to_string(++objectsMade)) {}

DisplayObject::~DisplayObject() {
    if (parent_ != nullptr) {
        parent_->detach(*this);
    }
}

std::string DisplayObject::path() const {
    std::string above = parent_ != nullptr ? parent_->path() : "";
    if (!isNamed()) {
        return above;
    }
    return above.empty() ? name : above + "." + name;
}

void DisplayObject::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

DisplayObject* DisplayObject::parentObject() const {
    return parent_;
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

// Climbs to the root and tests only that; the cast gives null for a tree that is not on a stage.
Stage* DisplayObject::stage() const {
    return parent_ != nullptr ? parent_->stage()
                              : dynamic_cast<Stage*>(const_cast<DisplayObject*>(this));
}

bool DisplayObject::isShown() const {
    return visible && (parent_ != nullptr ? parent_->isShown() : stage() != nullptr);
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask_) {
        mask_->masked_ = nullptr;
    }
    mask_ = mask;
    if (mask != nullptr) {
        mask->masked_ = this;
    }
}

Matrix DisplayObject::matrix() const {
    Matrix m = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0) {
        const double sine = std::sin(toRadians(rotation));
        const double cosine = std::cos(toRadians(rotation));
        m = {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, 0, 0};
    }
    // Chosen so that the pivot lands on (x, y). With scaleX 2, no rotation, pivot.x 10 and x 100,
    // tx is 80, and local 10 maps to 20 + 80 = 100.
    m.tx = x - m.a * pivot.x - m.c * pivot.y;
    m.ty = y - m.b * pivot.x - m.d * pivot.y;
    return m;
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix();
}

Point DisplayObject::pointer() const {
    return stageToLocal(engine().pointer().position());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return boundsUnder(space.stageMatrix().inverted() * stageMatrix());
}

// The transform takes local coordinates to the wanted space. Boxing each picture there, rather
// than boxing a finished box again, keeps the bounds of rotated objects tight.
Rect DisplayObject::boundsUnder(const Matrix& transform) const {
    Rect bounds;
    for (const PicturePtr& picture : pictures()) {
        bounds = bounds.united(transform.apply(picture->bounds()));
    }
    for (const Ref<DisplayObject>& child : children()) {
        if (child->visible && !child->isMask()) {
            bounds = bounds.united(child->boundsUnder(transform * child->matrix()));
        }
    }
    if (mask_) {
        bounds = bounds.intersection(mask_->boundsUnder(transform * maskMatrix()));
    }
    return crop ? bounds.intersection(transform.apply(*crop)) : bounds;
}

// Takes the mask's coordinates to this object's, and needs mask_ to be set. For a mask directly
// inside this object its own matrix is enough, without a trip through the stage.
Matrix DisplayObject::maskMatrix() const {
    return mask_->parent_ == this ? mask_->matrix()
                                  : stageMatrix().inverted() * mask_->stageMatrix();
}

void DisplayObject::setWidth(double width) {
    const double natural = localBounds().width;
    if (natural > 0) {
        // A mirrored object stays mirrored: natural width 50, scaleX -1 and a width of 100 give
        // -2.
        scaleX = std::copysign(width / natural, scaleX);
    }
}

void DisplayObject::setHeight(double height) {
    const double natural = localBounds().height;
    if (natural > 0) {
        scaleY = std::copysign(height / natural, scaleY);
    }
}

bool DisplayObject::hitTestBox(const DisplayObject& other) const {
    return stageBounds().intersects(other.stageBounds());
}

bool DisplayObject::hitTestShape(Point stagePoint) const {
    const Matrix toStage = stageMatrix();
    return toStage.isInvertible() && shapeContains(toStage.inverted().apply(stagePoint));
}

bool DisplayObject::covers(Point local) const {
    return std::ranges::any_of(pictures(),
                               [&](const PicturePtr& picture) { return picture->covers(local); });
}

bool DisplayObject::showsAt(Point local) const {
    return (!crop || crop->contains(local)) &&
           (!mask_ || mask_->shapeContains(maskMatrix().inverted().apply(local)));
}

// The point is brought into each child's space by the inverse of its matrix. Flat children are
// passed over, since inverted() would give the identity and test the wrong spot.
bool DisplayObject::shapeContains(Point local) const {
    const auto childContains = [&](const Ref<DisplayObject>& child) {
        const Matrix toParent = child->matrix();
        return child->visible && !child->isMask() && toParent.isInvertible() &&
               child->shapeContains(toParent.inverted().apply(local));
    };
    return showsAt(local) && (covers(local) || std::ranges::any_of(children(), childContains));
}

bool DisplayObject::hitTestPixels(const DisplayObject& other, double minimumAlpha) const {
    const PixelBox shared = PixelBox::around(stageBounds().intersection(other.stageBounds()));
    if (shared.isEmpty()) {
        return false;
    }
    // Both are painted into the same box, so index i is the same spot in each image.
    const Image mine = paintAlone(*this, stageMatrix(), shared, Sharpness::Any);
    const Image theirs = paintAlone(other, other.stageMatrix(), shared, Sharpness::Any);
    // At least 1, so that fully clear pixels never touch; 0.5 gives 127.
    const auto least = static_cast<std::uint32_t>(std::max(1.0, minimumAlpha * 255));
    for (std::size_t i = 0; i < mine.pixels.size(); ++i) {
        if (mine.pixels[i] >> 24 >= least && theirs.pixels[i] >> 24 >= least) {
            return true;
        }
    }
    return false;
}

// With a single holder left, taken to be the parent, the object shares the parent's fate; a
// further Ref keeps it in use.
bool DisplayObject::isGone() const {
    return retired_ || holders() == 0 ||
           (holders() == 1 && parent_ != nullptr && parent_->isGone());
}

// Each object hears of each change once, whatever the handlers do to the tree meanwhile.
void DisplayObject::announce(bool onStage) {
    // A handler higher up may have taken the object off the stage again.
    if (onStage && stage() == nullptr) {
        return;
    }
    if (announcedOnStage_ != onStage) {
        announcedOnStage_ = onStage;
        const std::string_view type = onStage ? event::addedToStage : event::removedFromStage;
        if (hasEventListener(type)) {
            dispatchEvent(type);
        }
    }
    // A weak copy, since handlers may add, remove or destroy children during the walk.
    const std::vector<Weak<DisplayObject>> below(children().begin(), children().end());
    for (const Weak<DisplayObject>& child : below) {
        // Skips a child that was destroyed or moved elsewhere, and the rest once a handler has
        // switched this object's own state back.
        if (child && child->parentObject() == this && announcedOnStage_ == onStage) {
            child->announce(onStage);
        }
    }
}

void DisplayObject::retire() {
    retired_ = true;
    for (const Ref<DisplayObject>& child : children()) {
        // What code has added and still holds may be used again.
        if (child->placed_ || child->holders() == 1) {
            child->retire();
        }
    }
}

} // namespace tv

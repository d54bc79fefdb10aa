#pragma once

#include "runtime/core/Color.hpp"
#include "runtime/core/EventDispatcher.hpp"

#include <memory>
#include <optional>
#include <span>

namespace tv {

class MovieClip;
class Picture;
class Sprite;
class Stage;

using PicturePtr = std::shared_ptr<const Picture>;

// A soft halo round the paint of an object and all it holds, beneath it. Its pixels are made once
// for each picture and scale, so it costs little to switch on and off.
struct Glow {
    Color color;
    double radius = 8; // How far it reaches, in the object's own units.

    bool operator==(const Glow&) const = default;
};

// Anything that can stand on the stage. Its properties are plain fields: the renderer finds out
// by itself what has changed.
class DisplayObject : public EventDispatcher {
public:
    explicit DisplayObject(Scope& scope = thisScope());
    ~DisplayObject() override;

    // "instance" and a number until somebody names it.
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // Degrees, clockwise.
    Point pivot;         // The own point that stands at (x, y).
    double alpha = 1;
    Color tint;
    double tintAmount = 0;
    bool visible = true;
    // Shows only this rectangle, in own coordinates; it stays upright on the screen.
    std::optional<Rect> crop;
    // `player.glow = Glow{Color::rgb(0xff2020), 12};`, and `player.glow.reset();` to end it.
    std::optional<Glow> glow;
    // When false, the pointer goes through this object's own paint.
    bool mouseEnabled = true;
    bool handCursor = false;

    bool isNamed() const { return !name.starts_with("instance"); }
    // The names from the stage down to here, joined by dots, without the unnamed objects.
    std::string path() const;

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }

    Sprite* parent() const { return parent_; }
    // Null while it is not on the stage.
    Stage* stage() const;
    bool isShown() const;
    void removeFromParent();
    // The nearest T above this object, or null.
    template <class T>
    T* ancestor() const {
        for (DisplayObject* next = parentObject(); next != nullptr; next = next->parentObject()) {
            if (auto* found = dynamic_cast<T*>(next)) {
                return found;
            }
        }
        return nullptr;
    }

    // Shows this object only where `mask` has paint. The mask stands anywhere in the tree, and is
    // not drawn itself.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return mask_.get(); }
    bool isMask() const { return static_cast<bool>(masked_); }

    // From own coordinates to the parent's, and to the stage's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToStage(Point point) const { return stageMatrix().apply(point); }
    Point stageToLocal(Point point) const { return stageMatrix().inverted().apply(point); }
    // Where the pointer is, in own coordinates.
    Point pointer() const;

    // The box around what it shows, hidden children left out.
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    Rect boundsIn(const DisplayObject& space) const;
    Rect boundsUnder(const Matrix& transform) const;
    // In the parent's coordinates. Setting one changes the scale.
    double width() const { return boundsUnder(matrix()).width; }
    double height() const { return boundsUnder(matrix()).height; }
    void setWidth(double width);
    void setHeight(double height);

    // The hit tests do not ask whether the object itself is visible.
    bool hitTestBox(const DisplayObject& other) const;
    bool hitTestBox(Point stagePoint) const { return stageBounds().contains(stagePoint); }
    // Whether the point lies on its paint or on one of its touch areas.
    bool hitTestShape(Point stagePoint) const;
    // Whether both have paint of at least `minimumAlpha` on one stage unit. Areas have no paint.
    bool hitTestPixels(const DisplayObject& other, double minimumAlpha = 0.5) const;

    // Also true once a timeline has dropped it, or its only holder is gone.
    bool isGone() const override;

    // Its own paint, bottom first, in own coordinates.
    virtual std::span<const PicturePtr> pictures() const { return {}; }
    virtual std::span<const Ref<DisplayObject>> children() const { return {}; }
    virtual MovieClip* asClip() { return nullptr; }
    // Whether its own paint lies under a point in own coordinates.
    virtual bool covers(Point local) const;

protected:
    EventDispatcher* eventParent() const override;

private:
    friend class Sprite;
    friend class MovieClip;
    friend class Stage;
    friend class DrawList;
    friend class Pointer;

    DisplayObject* parentObject() const;
    bool shapeContains(Point local) const;
    bool showsAt(Point local) const;
    Matrix maskMatrix() const;
    void announce(bool onStage);
    void retire();

    Sprite* parent_ = nullptr;
    Weak<DisplayObject> mask_;
    Weak<DisplayObject> masked_;
    bool announcedOnStage_ = false;
    bool placed_ = false; // By a timeline.
    bool retired_ = false;
    bool dipped_ = false;
    // How it was last drawn, and since when, to tell a zoom or a turn from a rest.
    mutable std::optional<Point> drawnScale_;
    mutable double drawnSize_ = 0;                 // Of its transform, whatever the turn.
    mutable std::optional<double> rescaledAt_;     // Nothing once it is sharp again.
    mutable std::vector<PicturePtr> glowPictures_; // Of its own pictures, as last drawn.
};

} // namespace tv

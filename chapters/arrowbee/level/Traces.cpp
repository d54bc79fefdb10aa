/*
 * Draws the preview, the trail and the hearts, each on a layer of its own that ignores the
 * pointer. The level redraws the preview while the player aims, then calls beginTrail() at the
 * draw and track() on each frame of the flight.
 */
#include "chapters/arrowbee/level/Traces.hpp"

#include "chapters/arrowbee/arrows/NormalArrow.hpp"

namespace tv::arrowbee {
namespace {

constexpr int previewDots = 14;
constexpr Paint previewPaint{Color::rgb(0xff0000), Color::rgb(0xff0000), 5};
// Red alone is lost against a night sky or a sunset.
constexpr Paint rimPaint{Color::rgb(0xffffff), Color::rgb(0xffffff), 11};
constexpr Paint trailPaint{Color::rgb(0x000000, 0.5)};
constexpr double trailRadius = 4;

constexpr ParticleOptions hearts{.perStep = 2,
                                 .shortestLife = 40,
                                 .longestLife = 60,
                                 .speed = 0.0001,
                                 .acceleration = 0.025,
                                 .rotation = 0.5,
                                 .growSteps = 15,
                                 .shrinkSteps = 35};

template <class Layer>
Layer& addLayer(Sprite& level, const char* name) {
    Layer& layer = level.addChild(make<Layer>());
    layer.name = name;
    layer.mouseEnabled = false;
    return layer;
}

} // namespace

Traces::Traces(Sprite& level)
    : preview_(addLayer<Shape>(level, "preview")), trail_(addLayer<Shape>(level, "preview2")),
      emitter_(
          addLayer<Sprite>(level, "container"), [] { return makeClip("AWB_Heart"); }, hearts) {
    preview_.visible = trail_.visible = false;
    emitter_.active = true;
}

void Traces::drawPreview(const Shot& shot) {
    // Aiming runs on every frame and every move, so an unchanged shot is not drawn again.
    if (std::exchange(previewed_, shot) == shot) {
        return;
    }
    preview_.clear();
    Flight flight = NormalArrow::launch(shot);
    for (int i = 0; i < previewDots; ++i) {
        flight.step();
        for (const Paint& paint : {rimPaint, previewPaint}) {
            // The white rim goes down first and the red over it. Radii shrink along the path, from
            // 3 at the first dot to about 1.14 at the fourteenth.
            preview_.drawCircle(flight.position, 3 - i / 7.0, paint);
        }
    }
}

void Traces::clearPreview() {
    // Without this, aiming the same shot again would count as already drawn and leave the layer
    // blank.
    previewed_.reset();
    preview_.clear();
}

void Traces::beginTrail() {
    preview_.visible = trail_.visible = false;
    trail_.clear();
}

void Traces::track(Point arrow) {
    trail_.drawCircle(arrow, trailRadius, trailPaint);
    emitter_.point = arrow;
    emitter_.step();
}

} // namespace tv::arrowbee

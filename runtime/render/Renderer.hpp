#pragma once

#include "runtime/render/DrawList.hpp"

#include <memory>

namespace tv {

class Engine;

// Keeps a canvas showing the app. The device's screen is scaled to fit the canvas, and centred.
class Renderer {
public:
    explicit Renderer(Engine& engine, Sharpness sharpness = Sharpness::Live)
        : engine_(engine), list_(sharpness) {}

    // Repaints what has changed since the last call, which must have had the same pixels, and
    // gives those areas.
    std::vector<PixelBox> render(const Canvas& canvas);
    // Makes the next call repaint everything.
    void invalidate() { box_ = {}; }

    Matrix stageToCanvas(const PixelBox& box) const;

    // The whole picture, freshly drawn at the size of the device's screen.
    static Image screenshot(Engine& engine);

private:
    struct Drawn {
        std::uint64_t signature;
        PixelBox box;
    };

    std::vector<PixelBox> changedAreas(const std::vector<Drawn>& drawn) const;
    void drawAheadWhenIdle();
    struct Ahead;
    static void drawAheadWhenIdle(Engine& engine, const std::shared_ptr<Ahead>& ahead);

    Engine& engine_;
    DrawList list_;
    std::vector<Drawn> drawn_;
    PixelBox box_;
    // What the last frame had to hand of the pixels just beyond it; kept apart from the renderer,
    // which may be gone when there is time for them.
    struct Ahead {
        std::vector<DrawList::Ahead> pictures;
        bool isAsked = false;
    };
    std::shared_ptr<Ahead> ahead_ = std::make_shared<Ahead>();
};

} // namespace tv

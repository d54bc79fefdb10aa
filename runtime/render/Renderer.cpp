#include "runtime/render/Renderer.hpp"

#include "runtime/Engine.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/render/Picture.hpp"

#include <algorithm>

namespace tv {
namespace {

constexpr std::uint32_t background = 0xff2a1430;
// Of the pictures about to show, drawn in a piece of spare time.
constexpr std::int64_t aheadEachTime = 100'000;

// Gathers boxes on a coarse grid, and gives them back as runs of cells that do not overlap.
class Damage {
public:
    explicit Damage(const PixelBox& box)
        : box_(box), columns_((box.width() + side - 1) / side),
          cells_(static_cast<std::size_t>(columns_) * ((box.height() + side - 1) / side)) {}

    void add(const PixelBox& area) {
        const PixelBox own = area.moved(-box_.left, -box_.top);
        for (int row = own.top / side; row * side < own.bottom; ++row) {
            for (int column = own.left / side; column * side < own.right; ++column) {
                cells_[row * columns_ + column] = 1;
            }
        }
    }

    std::vector<PixelBox> areas() const {
        std::vector<PixelBox> runs;
        for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell) {
            if (cells_[cell] == 0) {
                continue;
            }
            const int column = cell % columns_;
            const PixelBox area =
                PixelBox{0, 0, side, side}
                    .moved(box_.left + column * side, box_.top + cell / columns_ * side)
                    .intersection(box_);
            if (column > 0 && cells_[cell - 1] != 0) {
                runs.back().right = area.right;
            } else {
                runs.push_back(area);
            }
        }
        return runs;
    }

private:
    static constexpr int side = 32;

    PixelBox box_;
    int columns_;
    std::vector<char> cells_;
};

} // namespace

Matrix Renderer::stageToCanvas(const PixelBox& box) const {
    const DeviceInfo& device = engine_.device();
    const Rect screen = PixelBox{0, 0, device.screenWidth, device.screenHeight}.rect();
    return Matrix::fitting(screen, box.rect()) * engine_.stageToScreen();
}

std::vector<PixelBox> Renderer::render(const Canvas& canvas) {
    const Matrix transform = stageToCanvas(canvas.box);
    // A window of another shape than the screen shows what lies beyond it, as a wider screen
    // would, rather than bands of nothing.
    const PixelBox& screen = canvas.box;
    list_.clear();
    list_.add(engine_.stage(), transform, screen);
    list_.add(engine_.overlay(), transform, screen);
    list_.add(engine_.alerts(), transform, screen);

    std::vector<Drawn> drawn;
    for (const DrawItem& item : list_.items()) {
        if (item.paints()) {
            drawn.push_back({item.signature, item.box});
        }
    }
    std::vector<PixelBox> areas =
        box_ == canvas.box ? changedAreas(drawn) : std::vector{canvas.box};
    drawn_ = std::move(drawn);
    box_ = canvas.box;
    paintAreas(list_, canvas, areas, background);
    ahead_->pictures = list_.ahead();
    drawAheadWhenIdle();
    Picture::endFrame();
    return areas;
}

// A pan or a zoom that shows new parts of a scene then finds most of their pixels ready.
void Renderer::drawAheadWhenIdle() {
    if (!ahead_->pictures.empty() && !std::exchange(ahead_->isAsked, true)) {
        drawAheadWhenIdle(engine_, ahead_);
    }
}

void Renderer::drawAheadWhenIdle(Engine& engine, const std::shared_ptr<Ahead>& ahead) {
    engine.whenIdle({&engine.stage(), [&engine, ahead] {
                         // What was asked for on purpose, such as the grid's next page, goes first.
                         if (engine.idleWorkWaiting() > 0) {
                             drawAheadWhenIdle(engine, ahead);
                             return;
                         }
                         std::int64_t drawn = 0;
                         auto& pictures = ahead->pictures;
                         std::size_t done = 0;
                         for (; done < pictures.size() && drawn < aheadEachTime; ++done) {
                             const DrawList::Ahead& next = pictures[done];
                             Raster& raster = next.picture->rasterAt(next.scale);
                             if (const std::int64_t missing = raster.missingPixels(next.area)) {
                                 drawn += std::max<std::int64_t>(missing, Raster::leastCost);
                                 raster.draw(next.area);
                             }
                         }
                         pictures.erase(pictures.begin(),
                                        pictures.begin() + static_cast<std::ptrdiff_t>(done));
                         ahead->isAsked = !pictures.empty();
                         if (ahead->isAsked) {
                             drawAheadWhenIdle(engine, ahead);
                         }
                     }});
}

// Whatever was not there before in the same order has changed, and so has whatever has gone.
std::vector<PixelBox> Renderer::changedAreas(const std::vector<Drawn>& drawn) const {
    std::vector<std::pair<std::uint64_t, std::size_t>> before;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        before.emplace_back(drawn_[i].signature, i);
    }
    std::ranges::sort(before);

    Damage damage(box_);
    std::size_t next = 0;
    const auto passOverUpTo = [&](std::size_t index) {
        for (; next < index; ++next) {
            damage.add(drawn_[next].box);
        }
    };
    for (const Drawn& item : drawn) {
        const auto same = std::ranges::lower_bound(before, std::pair(item.signature, next));
        if (same == before.end() || same->first != item.signature) {
            damage.add(item.box);
        } else {
            passOverUpTo(same->second);
            ++next;
        }
    }
    passOverUpTo(drawn_.size());
    return damage.areas();
}

Image Renderer::screenshot(Engine& engine) {
    Image image(engine.device().screenWidth, engine.device().screenHeight);
    Renderer(engine, Sharpness::Best).render(image.canvas());
    return image;
}

} // namespace tv

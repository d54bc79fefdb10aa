#include "runtime/render/Painter.hpp"

#include "runtime/render/Picture.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <unordered_map>

namespace tv {
namespace {

using Kind = DrawItem::Kind;
using Run = Raster::Run;

// An area is painted in bands that stay in the processor's cache through all their layers.
constexpr int bandHeight = 32;
constexpr double fixedOne = 65536;
// A repaint of more than a few hundred thousand pixels is shared by a few threads, in a window of
// any size: a scene of jointed figures that all move repaints that much in every frame.
constexpr std::int64_t sharedRepaint = 300'000;
// So is one that samples more than a million pixels, as a zoom over a whole scene does.
constexpr std::int64_t sharedSampling = 1'000'000;
// Pictures are drawn on a few threads when there are more pixels of them to draw than this.
constexpr std::int64_t sharedDrawing = 100'000;
unsigned mostThreads = 4;

std::int64_t pixelsOf(const PixelBox& box) {
    return static_cast<std::int64_t>(box.width()) * box.height();
}

PixelBox sourceOf(const DrawItem& item, const PixelBox& area) {
    return PixelBox::around(item.toRaster.apply(area.rect()))
        .grown(item.kind == Kind::Copy ? 0 : 2);
}

bool hides(const DrawItem& item, const PixelBox& area) {
    if (!item.paints() || item.shade.alpha < 256 || !item.box.contains(area)) {
        return false;
    }
    return item.kind == Kind::Fill ? item.color >= 0xff000000
                                   : item.raster->solidBox().contains(sourceOf(item, area));
}

std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

// Narrows [from, to) to the x for which 0 <= start + step * x <= last.
void keepInside(std::int64_t start, std::int64_t step, std::int64_t last, std::int64_t& from,
                std::int64_t& to) {
    if (step < 0) {
        keepInside(last - start, -step, last, from, to);
    } else if (step > 0) {
        from = std::max(from, -floorDivide(start, step));
        to = std::min(to, floorDivide(last - start, step) + 1);
    } else if (start < 0 || start > last) {
        to = from;
    }
}

// Calls `paint` with the parts of `whole` that lie outside `hidden`, which may be empty.
template <typename Paint>
void forEachUncovered(Run whole, Run hidden, const Paint& paint) {
    if (hidden.within(whole).isEmpty()) {
        paint(whole);
        return;
    }
    for (const Run part : {Run{whole.left, hidden.left}, Run{hidden.right, whole.right}}) {
        if (!part.isEmpty()) {
            paint(part);
        }
    }
}

class Painter {
public:
    explicit Painter(const std::vector<DrawItem>& items) : items_(items) {}

    void paintBand(const Canvas& canvas, const PixelBox& band, std::uint32_t background) {
        row_.resize(std::max<std::size_t>(row_.size(), band.width()));
        std::optional<std::size_t> bottom;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].kind == Kind::Begin) {
                i = items_[i].end;
            } else if (hides(items_[i], band)) {
                bottom = i;
            }
        }
        findCovers(bottom.value_or(0), band);
        // Where the opaque art hides it, the background makes no difference either.
        for (int y = band.top; y < band.bottom && !bottom; ++y) {
            forEachUncovered({band.left, band.right}, cover_[y - band.top], [&](Run run) {
                blendColor(canvas.at(run.left, y), run.width(), background, {});
            });
        }
        paintItems(bottom.value_or(0), canvas, band, true);
    }

private:
    // For each item of the band's own level and each of its rows, the run that the opaque items
    // above it hide: a pixel under an opaque one makes no difference to it.
    void findCovers(std::size_t first, const PixelBox& band) {
        first_ = first;
        band_ = band;
        level_.clear();
        for (std::size_t i = first; i < items_.size(); ++i) {
            level_.push_back(i);
            i = std::max(i, items_[i].end);
        }
        const auto rows = static_cast<std::size_t>(band.height());
        // Only the items that lie in the band are painted, and all their rows are set.
        covers_.resize((items_.size() - first) * rows);
        cover_.assign(rows, Run{});
        for (auto i = level_.rbegin(); i != level_.rend(); ++i) {
            const DrawItem& item = items_[*i];
            const PixelBox part = item.box.intersection(band);
            if (part.isEmpty()) {
                continue;
            }
            std::copy(cover_.begin(), cover_.end(), covers_.begin() + (*i - first) * rows);
            const bool opaque =
                item.shade.alpha == 256 &&
                (item.kind == Kind::Copy || (item.kind == Kind::Fill && item.color >= 0xff000000));
            for (int y = part.top; y < part.bottom && opaque; ++y) {
                Run& cover = cover_[y - band.top];
                const Run solid = solidOn(item, y).within({band.left, band.right});
                if (!cover.isEmpty() && solid.left <= cover.right && cover.left <= solid.right) {
                    cover = {std::min(cover.left, solid.left), std::max(cover.right, solid.right)};
                } else if (solid.width() > cover.width()) {
                    cover = solid;
                }
            }
        }
    }

    // For an opaque fill or copy, on one of its rows.
    static Run solidOn(const DrawItem& item, int y) {
        const Run box{item.box.left, item.box.right};
        if (item.kind == Kind::Fill) {
            return box;
        }
        const int dx = static_cast<int>(item.toRaster.tx);
        return item.raster->solidOn(y + static_cast<int>(item.toRaster.ty)).moved(-dx).within(box);
    }

    // Stops at the end of the list or of the layer's part, and says where.
    std::size_t paintItems(std::size_t index, const Canvas& canvas, const PixelBox& area,
                           bool covered) {
        for (; index < items_.size() && items_[index].kind <= Kind::Begin; ++index) {
            const DrawItem& item = items_[index];
            if (const PixelBox part = item.box.intersection(area); part.isEmpty()) {
                // Nothing of it lies here.
            } else if (item.kind == Kind::Begin) {
                paintLayer(index, canvas, part);
            } else {
                paintRuns(item, canvas, part, covered ? index : std::optional<std::size_t>());
            }
            index = std::max(index, item.end);
        }
        return index;
    }

    void paintRuns(const DrawItem& item, const Canvas& canvas, const PixelBox& area,
                   std::optional<std::size_t> covered) {
        const auto paint = [&](int y, Run run) {
            if (run.isEmpty()) {
                return;
            }

            if (item.kind == Kind::Fill) {
                fill(item, canvas, y, run);
            } else if (item.kind == Kind::Copy) {
                copy(item, canvas, y, run);
            } else {
                sample(item, canvas, y, run);
            }
        };
        for (int y = area.top; y < area.bottom; ++y) {
            const Run hidden =
                covered ? covers_[(*covered - first_) * band_.height() + (y - band_.top)] : Run{};
            forEachUncovered({area.left, area.right}, hidden, [&](Run run) { paint(y, run); });
        }
    }

    void paintLayer(std::size_t begin, const Canvas& canvas, const PixelBox& area) {
        Image content(area.width(), area.height());
        const Canvas layer{content.pixels.data(), content.width, area};
        const std::size_t stop = paintItems(begin + 1, layer, area, false);
        if (items_[stop].kind == Kind::Mask) {
            Image mask(area.width(), area.height());
            paintItems(stop + 1, {mask.pixels.data(), mask.width, area}, area, false);
            maskRow(content.pixels.data(), mask.pixels.data(),
                    static_cast<int>(mask.pixels.size()));
        }
        for (int y = area.top; y < area.bottom; ++y) {
            blendRow(canvas.at(area.left, y), layer.at(area.left, y), area.width(),
                     items_[begin].shade);
        }
    }

    static void fill(const DrawItem& item, const Canvas& canvas, int y, Run run) {
        blendColor(canvas.at(run.left, y), run.width(), item.color, item.shade);
    }

    // What is clear is left alone, and a run of opaque pixels is copied as it is.
    static void copy(const DrawItem& item, const Canvas& canvas, int y, Run run) {
        const Raster& raster = *item.raster;
        const int dx = static_cast<int>(item.toRaster.tx);
        const int row = y + static_cast<int>(item.toRaster.ty);
        const Run ink = raster.inkOn(row).moved(-dx).within(run);
        // A picture's rows lie apart, so the processor does not see the next one coming.
        if (const Run next = raster.inkOn(row + 1).moved(-dx).within(run); !next.isEmpty()) {
            prefetchPixels(raster.canvas().at(next.left + dx, row + 1), next.width());
        }
        if (ink.isEmpty()) {
            return;
        }
        Run solid = raster.solidOn(row).moved(-dx).within(ink);
        if (!item.shade.isNone() || solid.isEmpty()) {
            solid = {ink.right, ink.right};
        }
        const auto blend = [&](Run part) {
            if (!part.isEmpty()) {
                blendRow(canvas.at(part.left, y), raster.canvas().at(part.left + dx, row),
                         part.width(), item.shade);
            }
        };
        blend({ink.left, solid.left});
        std::memcpy(canvas.at(solid.left, y), raster.canvas().at(solid.left + dx, row),
                    solid.width() * sizeof(std::uint32_t));
        blend({solid.right, ink.right});
    }

    // A pixel's sample depends only on where the pixel is, so repainted areas leave no seams. A
    // row is sampled only where the source has ink within reach, inside the raster's outline: a
    // sample at (u, v) mixes the pixels at (floor(u), floor(v)) and their right and lower
    // neighbours, whose x + y lies in (u + v - 2, u + v + 2) and x - y in (u - v - 2, u - v + 2).
    void sample(const DrawItem& item, const Canvas& canvas, int y, Run run) {
        const Canvas& source = item.raster->canvas();
        const Raster::Outline& ink = item.raster->outline();
        if (source.pixels == nullptr || ink.isEmpty()) {
            return;
        }
        const auto whole = [](int value) { return std::int64_t{value} << 16; };
        const auto fixed = [](double value) {
            return std::llround(std::clamp(value, -1e9, 1e9) * fixedOne);
        };
        const std::int64_t du = fixed(item.toRaster.a);
        const std::int64_t dv = fixed(item.toRaster.b);
        const Point start = item.toRaster.apply(Point{0.5, y + 0.5});
        const std::int64_t u = fixed(start.x - 0.5 - source.box.left);
        const std::int64_t v = fixed(start.y - 0.5 - source.box.top);
        std::int64_t from = run.left;
        std::int64_t to = run.right;
        keepInside(u, du, fixed(source.box.width() - 1) - 1, from, to);
        keepInside(v, dv, fixed(source.box.height() - 1) - 1, from, to);
        keepInside(u - whole(ink.left - 1), du, whole(ink.right - ink.left + 2), from, to);
        keepInside(v - whole(ink.top - 1), dv, whole(ink.bottom - ink.top + 2), from, to);
        keepInside(u + v - whole(ink.lowSum - 2), du + dv, whole(ink.highSum - ink.lowSum + 4),
                   from, to);
        keepInside(u - v - whole(ink.lowDifference - 2), du - dv,
                   whole(ink.highDifference - ink.lowDifference + 4), from, to);
        // A row that is not turned reads two rows of the raster, and keeps to the columns of their
        // ink. A turned one is sampled across the octagon: walking its ends in to the ink, pixel by
        // pixel, took longer than sampling the clear pixels eight at a time.
        const Raster& raster = *item.raster;
        if (dv == 0) {
            const int row = static_cast<int>(v >> 16) + source.box.top;
            const Run upper = raster.inkOn(row);
            const Run lower = raster.inkOn(row + 1);
            const Run both = upper.isEmpty()   ? lower
                             : lower.isEmpty() ? upper
                                               : Run{std::min(upper.left, lower.left),
                                                     std::max(upper.right, lower.right)};
            if (both.isEmpty()) {
                return;
            }
            const int left = both.left - source.box.left;
            keepInside(u - whole(left - 1), du, whole(both.width() + 1) - 1, from, to);
        }
        if (from < to) {
            const int count = static_cast<int>(to - from);
            const std::int64_t nextU = u + fixed(item.toRaster.c) + du * from;
            const std::int64_t nextV = v + fixed(item.toRaster.d) + dv * from;
            if (dv == 0 && du > 0 && nextV >= 0 && nextV < fixed(source.box.height() - 1)) {
                // Two runs of pixels, which the next row reads as this one does.
                const int column = std::max(static_cast<int>(nextU >> 16), 0);
                const int width =
                    std::min(static_cast<int>((du * count) >> 16) + 2, source.box.width() - column);
                const int next = static_cast<int>(nextV >> 16) + source.box.top;
                prefetchPixels(source.at(column + source.box.left, next), width);
                prefetchPixels(source.at(column + source.box.left, next + 1), width);
            } else {
                // The next row's samples lie one step down from these.
                prefetchRow(source.pixels, source.stride, static_cast<std::int32_t>(nextU),
                            static_cast<std::int32_t>(nextV), static_cast<std::int32_t>(du),
                            static_cast<std::int32_t>(dv), count);
            }
            sampleRow(row_.data(), count, source.pixels, source.stride,
                      static_cast<std::int32_t>(u + du * from),
                      static_cast<std::int32_t>(v + dv * from), static_cast<std::int32_t>(du),
                      static_cast<std::int32_t>(dv));
            blendRow(canvas.at(static_cast<int>(from), y), row_.data(), count, item.shade);
        }
    }

    const std::vector<DrawItem>& items_;
    std::vector<std::uint32_t> row_;
    // Of the band being painted.
    std::size_t first_ = 0;
    PixelBox band_;
    std::vector<std::size_t> level_;
    std::vector<Run> covers_;
    std::vector<Run> cover_;
};

unsigned threadsFor(bool shared) {
    return shared ? std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads) : 1;
}

// Runs `work` on the caller's thread and on threads - 1 more, and waits for all of them.
template <typename Work>
void onThreads(unsigned threads, const Work& work) {
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        helpers.emplace_back(work);
    }
    work();
}

// Draws what the items want of their rasters and is not drawn yet. A scene that comes into view
// wants many pictures at once, and those that can be drawn apart are shared by a few threads, all
// the rasters of one picture on the same thread.
void drawRasters(const DrawList& list, const PixelBox& all) {
    std::vector<std::pair<Raster*, PixelBox>> wanted;
    for (const DrawItem& item : list.items()) {
        const PixelBox shown = item.box.intersection(all);
        if (item.raster != nullptr && !shown.isEmpty()) {
            wanted.emplace_back(item.raster, sourceOf(item, shown));
            item.raster->reserve(wanted.back().second);
        }
    }
    Picture::makeRoom();
    // In the order of the list, so that each picture is read and drawn in the same order every
    // time.
    struct Work {
        const Picture* picture;
        std::vector<std::pair<Raster*, PixelBox>> rasters;
        std::int64_t pixels = 0;
    };
    std::vector<Work> byPicture;
    std::unordered_map<const Picture*, std::size_t> indexOf;
    for (const auto& [raster, box] : wanted) {
        if (const std::int64_t missing = raster->missingPixels(box); missing > 0) {
            const Picture* picture = &raster->picture();
            const auto [at, isNew] = indexOf.try_emplace(picture, byPicture.size());
            if (isNew) {
                byPicture.push_back({picture});
            }
            Work& work = byPicture[at->second];
            work.rasters.emplace_back(raster, box);
            work.pixels += missing;
        }
    }
    for (const Work& work : byPicture) {
        work.picture->prepareToPaint();
    }
    std::vector<const Work*> apart;
    std::vector<const Work*> alone;
    std::int64_t pixelsApart = 0;
    for (const Work& work : byPicture) {
        (work.picture->paintsApart() ? apart : alone).push_back(&work);
        pixelsApart += work.picture->paintsApart() ? work.pixels : 0;
    }
    // The largest first, so that the threads end at about the same time.
    std::ranges::stable_sort(apart, std::greater{}, &Work::pixels);
    std::atomic<std::size_t> next = 0;
    onThreads(threadsFor(apart.size() > 1 && pixelsApart > sharedDrawing), [&] {
        for (std::size_t i = next++; i < apart.size(); i = next++) {
            for (const auto& [raster, box] : apart[i]->rasters) {
                raster->draw(box);
            }
        }
    });
    for (const Work* work : alone) {
        for (const auto& [raster, box] : work->rasters) {
            raster->draw(box);
        }
    }
}

} // namespace

void paintAreas(const DrawList& list, const Canvas& canvas, std::span<const PixelBox> areas,
                std::uint32_t background) {
    PixelBox all;
    for (const PixelBox& area : areas) {
        all = all.united(area);
    }
    drawRasters(list, all);
    std::vector<PixelBox> bands;
    std::int64_t pixels = 0;
    for (const PixelBox& area : areas) {
        pixels += pixelsOf(area);
        for (int top = area.top; top < area.bottom; top += bandHeight) {
            bands.push_back({area.left, top, area.right, std::min(top + bandHeight, area.bottom)});
        }
    }
    // Each band is painted on its own, so the pixels are the same however the bands are shared.
    std::atomic<std::size_t> next = 0;
    const auto paintSome = [&] {
        Painter painter(list.items());
        for (std::size_t band = next++; band < bands.size(); band = next++) {
            painter.paintBand(canvas, bands[band], background);
        }
    };
    std::int64_t sampled = 0;
    for (const DrawItem& item : list.items()) {
        sampled += item.kind == Kind::Sample ? pixelsOf(item.box.intersection(all)) : 0;
    }
    onThreads(threadsFor(pixels > sharedRepaint || sampled > sharedSampling), paintSome);
}

void limitPaintThreads(unsigned most) {
    mostThreads = std::max(most, 1U);
}

Image paintAlone(const DisplayObject& object, const Matrix& transform, const PixelBox& box,
                 Sharpness sharpness) {
    Image image(std::max(box.width(), 0), std::max(box.height(), 0));
    if (!box.isEmpty()) {
        DrawList list(sharpness);
        list.add(object, transform, box);
        paintAreas(list, {image.pixels.data(), image.width, box}, {&box, 1}, 0);
    }
    return image;
}

} // namespace tv

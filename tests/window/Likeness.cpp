/*
 * Scores from 0 to 1 how well a picture matches a scene known from several moments. The
 * constructor keeps the places where all moments agree, so that moving parts do not count, and
 * marks those among them that differ from the scene before. of() compares a picture with the first
 * moment at these places.
 */
#include "Likeness.hpp"

#include <algorithm>

namespace tv::test {
namespace {

// Small enough for a blurred edge to count as a difference.
constexpr int tolerance = 8;

bool areAlike(std::uint32_t one, std::uint32_t other) {
    const auto channel = [](std::uint32_t pixel, int shift) { return int(pixel >> shift & 255); };
    // The highest byte of a pixel is not compared.
    return std::ranges::all_of(std::initializer_list{0, 8, 16}, [&](int shift) {
        return std::abs(channel(one, shift) - channel(other, shift)) <= tolerance;
    });
}

bool haveOneSize(const Image& one, const Image& other) {
    return one.width == other.width && one.height == other.height;
}

} // namespace

Likeness::Likeness(const std::vector<Image>& moments, const Likeness& before)
    : picture_(moments.at(0)) {
    const bool isAllNew = !haveOneSize(picture_, before.picture_);
    for (std::size_t at = 0; at < picture_.pixels.size(); ++at) {
        const auto agrees = [&](const Image& other) {
            return areAlike(picture_.pixels[at], other.pixels[at]);
        };
        if (std::ranges::all_of(moments, agrees)) {
            still_.push_back(at);
            // If the sizes differ, each still place counts as new, and the pixels of the earlier
            // picture are not indexed.
            if (isAllNew || !agrees(before.picture_)) {
                new_.push_back(at);
            }
        }
    }
}

double Likeness::of(const Image& picture) const {
    // The lower share decides: with 90 of 100 still places alike but only 2 of the 10 new ones,
    // the result is 0.2.
    return new_.empty() ? 0 : std::min(shareOf(still_, picture), shareOf(new_, picture));
}

double Likeness::of(const Image& picture, const PixelBox& area) const {
    std::vector<std::size_t> places;
    std::ranges::copy_if(still_, std::back_inserter(places), [&](std::size_t at) {
        return area.contains(PixelBox{0, 0, 1, 1}.moved(at % picture_.width, at / picture_.width));
    });
    // An area without still places has nothing to contradict the picture, and shareOf() would
    // divide by zero.
    return places.empty() ? 1 : shareOf(places, picture);
}

double Likeness::shareOf(const std::vector<std::size_t>& places, const Image& picture) const {
    if (!haveOneSize(picture, picture_)) {
        return 0;
    }
    const auto alike = std::ranges::count_if(
        places, [&](std::size_t at) { return areAlike(picture_.pixels[at], picture.pixels[at]); });
    return static_cast<double>(alike) / static_cast<double>(places.size());
}

} // namespace tv::test

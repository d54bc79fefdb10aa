#pragma once

#include "runtime/render/Image.hpp"

namespace tv::test {

// Knows one state of the screen again, at any moment of its animations.
class Likeness {
public:
    Likeness() = default;
    // From pictures of that state at several moments, and the state before it.
    Likeness(const std::vector<Image>& moments, const Likeness& before);

    // From 0 to 1: how much of what stands still is in the picture, or how much of what is new in
    // this state, whichever is less.
    double of(const Image& picture) const;
    // The same of what stands still in one area; 1 if nothing does.
    double of(const Image& picture, const PixelBox& area) const;

private:
    double shareOf(const std::vector<std::size_t>& places, const Image& picture) const;

    Image picture_;
    std::vector<std::size_t> still_; // Pixels, by their index.
    std::vector<std::size_t> new_;
};

} // namespace tv::test

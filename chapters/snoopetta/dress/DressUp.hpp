#pragma once

#include "runtime/timeline/MovieClip.hpp"

#include <array>

namespace tv::snoopetta {

enum class Part { Hair, Dress, Shoe, Accessories };
constexpr int partCount = 4;
constexpr int optionCount = 11;

// The value of an option, 1 to 11, of a part: the level that it suits, or 0.
int partValue(Part part, int option);

// The dress-up check: four menus of eleven options, and the photo button once every part suits
// the level.
class DressUp : public MovieClip {
public:
    explicit DressUp(const ClipSource& source) : MovieClip(source) {}

    // Afresh on every entry of the frame: the agent in her own clothes, the items dealt anew.
    void build(int level);
    // What a tap on an item does.
    void pick(Part part, int option);

    int option(Part part) const { return options_.at(static_cast<std::size_t>(part)); }
    bool offersPhotos() const;

private:
    struct Menu {
        bool bover = false; // A step is pending.
        int vector = 0;     // Its direction.
    };

    void buildMenu(Part part);
    void deal(Part part);
    void scrollMenu(Part part);
    void checkMatch();
    void dressAgent();

    MovieClip& menu(Part part) const;

    int level_ = 1;
    std::array<int, partCount> options_{1, 1, 1, 1};
    std::array<Menu, partCount> menus_{};
};

} // namespace tv::snoopetta

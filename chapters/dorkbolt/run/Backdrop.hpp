#pragma once

#include "chapters/dorkbolt/Levels.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::dorkbolt {

// The street: two tiles that scroll past, and at last the end tile with the date on top of them.
class Backdrop {
public:
    Backdrop(Sprite& layer, const Level& level, double left);

    // A tile that has gone by makes way for a middle tile, so pauses that hold the creeps back
    // cannot make the street run out.
    void scroll();
    MovieClip& addEndTile();
    // Null until then.
    MovieClip* endTile() const { return endTile_.get(); }

private:
    Ref<MovieClip> lay(std::string_view id, const std::string& name, double x);
    double nextX() const;

    Sprite& layer_;
    const Level& level_;
    Ref<MovieClip> leading_;
    Ref<MovieClip> trailing_;
    Ref<MovieClip> endTile_;
};

} // namespace tv::dorkbolt

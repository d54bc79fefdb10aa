#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::suppersway {

// The suitor number of the date under way, for texts and analytics.
struct GameVarables {
    static inline int level = 0;
};

// The host of one date: its holder shows the dressing, the table, the kitchen and the end
// screen one after another.
class InGame : public MovieClip {
public:
    explicit InGame(const ClipSource& source) : MovieClip(source) {}

    void IngameInit();

    Sprite& addSection_mc() const { return child<Sprite>("addSection_mc"); }
    // Puts the next section or end screen in the place of the one on show.
    template <class T>
    T& replaceSection(DisplayObject& done, std::string_view clipId) {
        done.removeFromParent();
        Ref<T> next = make<T>(clipId);
        return addSection_mc().addChild(next);
    }
};

} // namespace tv::suppersway

#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/text/TextFormat.hpp"
#include "runtime/time/Ease.hpp"
#include "runtime/timeline/ClipLibrary.hpp"

#include <array>
#include <variant>

namespace tv {

// The keys of one property. It has at least one once it is set at all.
struct Track {
    struct Key {
        double frame;
        double value;
        Ease ease;
    };

    std::vector<Key> keys;
    int loop = 0;

    bool isAnimated() const { return keys.size() > 1; }
    double at(int frame, double unset) const;
};

// Where a child stands on each frame.
struct Motion {
    enum Property { X, Y, Dx, Dy, Scale, ScaleX, ScaleY, Rotation, Alpha, TintAmount, Count };
    static constexpr std::array<std::string_view, Count> names{
        "x", "y", "dx", "dy", "scale", "scaleX", "scaleY", "rotation", "alpha", "tintAmount"};

    std::array<Track, Count> tracks;

    bool isAnimated() const;
    // Sets every property of a new child, and only those with keys of an old one.
    void apply(DisplayObject& child, int frame, bool isNew) const;
};

// What a child is made of. Drawings and clips are looked up only when they are first needed.
struct GroupContent {};
struct PictureContent {
    mutable std::function<PicturePtr()> load;
    mutable PicturePtr loaded;

    const PicturePtr& picture() const;
};
struct ClipContent {
    mutable std::function<const ClipDefinition&()> load;
    std::string start;
    bool play = true;
    bool still = false;
    mutable const ClipDefinition* loaded = nullptr;

    const ClipDefinition& definition() const;
};
struct TextContent {
    TextFormat format;
    std::string key;
    std::string value;
    std::string restrict;
    int maxChars = 0;
    bool input = false;
    bool multiline = false;
};

// One child of a clip.
struct Placement {
    using Frames = std::vector<std::pair<int, int>>; // First and last of each stretch.

    std::string where; // "file:line".
    std::string name;
    int group = -1; // The placement that holds it, which always comes before it.
    bool below = false;
    Frames frames; // Empty for all.
    std::variant<GroupContent, PictureContent, ClipContent, TextContent> content;
    Motion motion;
    bool animated = false;
    Point pivot;
    Color tint;
    std::optional<Rect> crop;
    std::optional<Glow> glow;
    bool visible = true;
    bool touch = true;
    bool isMask = false;

    bool standsOn(int frame) const;
    Ref<DisplayObject> instantiate(Scope& scope, int frame) const;
};

struct FrameAction {
    enum class Kind { Stop, Goto, Cue, Sound, Hide, Remove };

    Kind kind;
    int frame;
    int target = 0;
    std::string name;
    std::string where;
};

// A clip with all its variables filled in.
struct ClipDefinition {
    std::string id;
    std::string where;
    std::string className;
    bool isButton = false;
    int length = 1;
    std::vector<std::pair<int, std::string>> labels; // By frame.
    std::vector<Placement> placements;
    std::vector<FrameAction> actions;

    // 0 if there is no such label.
    int frameOf(std::string_view label) const;
    // A number, or a label, which must exist.
    int frameNamed(std::string_view text) const;
};

} // namespace tv

/*
 * Turns placements into display objects and works out their values on a frame.
 * Placement::instantiate() picks a create() by the type of content, applies the motion and then
 * lays the fixed settings on top. Clips inside clips are made by the scope's ClipLibrary, so that
 * bound classes take effect there too. Pictures and definitions are loaded on first need and kept
 * from then on.
 */
#include "runtime/timeline/ClipDefinition.hpp"

#include "runtime/display/Shape.hpp"
#include "runtime/text/TextField.hpp"
#include "runtime/timeline/MovieClip.hpp"
#include "runtime/timeline/Substitution.hpp"

#include <algorithm>

namespace tv {
namespace {

Ref<DisplayObject> create(const GroupContent&, Scope& scope) {
    return make<Sprite>(scope);
}

Ref<DisplayObject> create(const PictureContent& content, Scope& scope) {
    const Ref<Shape> shape = make<Shape>(scope);
    shape->draw(content.picture());
    return shape;
}

// Reaches the children that exist at the moment of the call.
void stopAllIn(DisplayObject& object) {
    if (MovieClip* clip = object.asClip()) {
        clip->stop();
    }
    for (const Ref<DisplayObject>& child : object.children()) {
        stopAllIn(*child);
    }
}

Ref<DisplayObject> create(const ClipContent& content, Scope& scope) {
    const ClipDefinition& definition = content.definition();
    const int start = content.start.empty() ? 1 : definition.frameNamed(content.start);
    const Ref<MovieClip> clip = clipLibrary(scope).instantiate(definition, start);
    // Without `play` just this clip is stopped and those inside it run on; `still` stops them as
    // well.
    if (!content.play) {
        clip->stop();
    }
    if (content.still) {
        stopAllIn(*clip);
    }
    return clip;
}

Ref<DisplayObject> create(const TextContent& content, Scope& scope) {
    const Ref<TextField> field = make<TextField>(content.format, scope);
    field->isInput = content.input;
    field->multiline = content.multiline;
    field->maxChars = content.maxChars;
    field->restrict = content.restrict;
    field->key = content.key;
    field->setText(content.value);
    // Comes after setText(), so that a text from the source replaces the one in the file, which
    // stays if the source has none.
    if (!content.key.empty()) {
        clipLibrary(scope).supplyText(*field);
    }
    return field;
}

} // namespace

// A loader is let go once it has served, and with it its hundred variables.
const PicturePtr& PictureContent::picture() const {
    // If loading throws, the loader is still there and the next call tries again.
    if (!loaded) {
        loaded = load();
        load = nullptr;
    }
    return loaded;
}

const ClipDefinition& ClipContent::definition() const {
    if (loaded == nullptr) {
        // Keeps the address, not a copy, so the definition must stay where it is for as long as
        // this content is used.
        loaded = &load();
        load = nullptr;
    }
    return *loaded;
}

// Keys must be in order of frame. Before the first key its value holds, and from the last key on
// the last value does.
double Track::at(int frame, double unset) const {
    if (keys.empty()) {
        return unset;
    }
    // Frames count from 1, so with a loop of 10, frame 10 stays 10 and frame 11 becomes 1.
    const double time = loop > 0 ? (frame - 1) % loop + 1 : frame;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::frame);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    // `next` lies strictly after `time` and `last` does not, so the division can't be by zero,
    // even where two keys share a frame. The ease belongs to the key being approached. With 0 at
    // frame 1, 8 at frame 5 and an even ease, frame 2 has a share of 1/4 and gives 2.
    const Key& last = next[-1];
    const double share = next->ease((time - last.frame) / (next->frame - last.frame));
    return last.value + (next->value - last.value) * share;
}

bool Motion::isAnimated() const {
    return std::ranges::any_of(tracks, &Track::isAnimated);
}

void Motion::apply(DisplayObject& child, int frame, bool isNew) const {
    const auto sum = [&](double& field, Property first, Property second) {
        // One moving part is enough to work out both anew: with x at 10 and dx at 4 the field
        // becomes 14.
        if (isNew || tracks[first].isAnimated() || tracks[second].isAnimated()) {
            field = tracks[first].at(frame, 0) + tracks[second].at(frame, 0);
        }
    };
    const auto scaled = [&](double& field, Property axis) {
        if (isNew || tracks[Scale].isAnimated() || tracks[axis].isAnimated()) {
            field = tracks[Scale].at(frame, 1) * tracks[axis].at(frame, 1);
        }
    };
    const auto single = [&](double& field, Property property) {
        if (isNew || tracks[property].isAnimated()) {
            // The field's present value stands in for a missing track, so a new child keeps what
            // it was made with.
            field = tracks[property].at(frame, field);
        }
    };
    sum(child.x, X, Dx);
    sum(child.y, Y, Dy);
    scaled(child.scaleX, ScaleX);
    scaled(child.scaleY, ScaleY);
    single(child.rotation, Rotation);
    single(child.alpha, Alpha);
    single(child.tintAmount, TintAmount);
}

bool Placement::standsOn(int frame) const {
    // Both ends count: the stretch 3 to 5 covers frames 3, 4 and 5.
    return frames.empty() || std::ranges::any_of(frames, [frame](const auto& stretch) {
               return frame >= stretch.first && frame <= stretch.second;
           });
}

Ref<DisplayObject> Placement::instantiate(Scope& scope, int frame) const {
    Ref<DisplayObject> child =
        std::visit([&](const auto& of) { return create(of, scope); }, content);
    if (!name.empty()) {
        child->name = name;
    }
    motion.apply(*child, frame, true);
    child->pivot = pivot;
    child->tint = tint;
    // Set only where the placement has one, so that a glow from the child's own making survives.
    // The same goes for the name and the crop.
    if (glow) {
        child->glow = glow;
    }
    // A child that was made hidden stays hidden, whatever the placement says.
    child->visible = child->visible && visible;
    if (crop) {
        child->crop = crop;
    }
    if (!touch) {
        child->mouseEnabled = false;
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) {
            sprite->mouseChildren = false;
        }
    }
    return child;
}

// If a label occurs twice, the first in the list counts.
int ClipDefinition::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &std::pair<int, std::string>::second);
    return found == labels.end() ? 0 : found->first;
}

int ClipDefinition::frameNamed(std::string_view text) const {
    // Labels go before numbers, so a label "12" wins over frame 12. A fraction is cut off: "2.7"
    // is frame 2.
    if (const int frame = frameOf(text); frame > 0) {
        return frame;
    }
    if (const std::optional<double> number = toNumber(text)) {
        return static_cast<int>(*number);
    }
    throw ClipError("the clip '" + id + "' has no label '" + std::string(text) + "'");
}

} // namespace tv

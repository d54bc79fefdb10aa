/*
 * Keeps an ordered list of children and each child's pointer back to its parent, which must change
 * together. insertQuietly() and detach() do that without notices, and the public calls add the
 * notices round them. Handlers of a notice may change the tree, so the code looks at the parent
 * again after sending one. Lookup by path walks the same lists.
 */
#include "runtime/display/Sprite.hpp"

#include "runtime/text/TextField.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <algorithm>
#include <stdexcept>

namespace tv {

Sprite::Sprite(Scope& scope) : DisplayObject(scope) {}

Sprite::~Sprite() {
    // Children may outlive the sprite through other references, and parent_ is a plain pointer
    // that would be left dangling.
    for (const Ref<DisplayObject>& child : children_) {
        child->parent_ = nullptr;
    }
}

void Sprite::addChildAt(DisplayObject& child, int index) {
    // Walks up from this sprite. Meeting the child on the way would mean a cycle, which would
    // leave walks up the tree without an end.
    for (const Sprite* above = this; above != nullptr; above = above->parent_) {
        if (above == &child) {
            throw std::logic_error("'" + child.name + "' cannot be put inside itself");
        }
    }
    // Keeps a reference to the child while it is in no list.
    const Ref<DisplayObject> held(child);
    if (child.parent_ == this) {
        // The index counts places after the child is taken out: moving A to 2 in A, B, C gives B,
        // C, A.
        detach(child);
        insertQuietly(child, index);
        return;
    }
    // A handler of the removal may have put the child somewhere else, so this repeats until it has
    // no parent.
    while (child.parent_ != nullptr) {
        child.removeFromParent();
    }
    insertQuietly(child, index);
    child.announce(true);
}

void Sprite::insertQuietly(DisplayObject& child, int index) {
    // The clamp also serves addChild() for a child already here: its index was counted before
    // detach() and is one too high.
    children_.emplace(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child.parent_ = this;
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) {
        return;
    }
    // The notice comes first, while its handlers can still reach the stage.
    child.announce(false);
    // A handler may already have removed or moved the child.
    if (child.parent_ == this) {
        detach(child);
    }
}

void Sprite::detach(DisplayObject& child) {
    // The child must be in the list, as an index of -1 would point before its start.
    children_.erase(children_.begin() + childIndex(child));
    child.parent_ = nullptr;
}

void Sprite::removeAllChildren() {
    // Reads the list afresh for each child, since handlers may change it in between.
    while (!children_.empty()) {
        removeChild(*children_.back());
    }
}

void Sprite::swapChildren(DisplayObject& first, DisplayObject& second) {
    if (first.parent_ == this && second.parent_ == this) {
        std::swap(children_[childIndex(first)], children_[childIndex(second)]);
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(children_, &child, &Ref<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Sprite::contains(const DisplayObject& object) const {
    // Climbs from the object towards the root, so the cost depends on its depth and not on the
    // size of this tree.
    return &object == this || (object.parent_ != nullptr && contains(*object.parent_));
}

DisplayObject* Sprite::findObject(std::string_view path) const {
    const std::size_t dot = path.find('.');
    // For "timeMc.timeDisplay" this finds "timeMc", and the rest is sought inside it. Only that
    // first match is followed: if the rest is not there, no other "timeMc" is tried.
    DisplayObject* first = findByName(path.substr(0, dot));
    if (dot == std::string_view::npos) {
        return first;
    }
    const auto* inner = dynamic_cast<Sprite*>(first);
    return inner != nullptr ? inner->findObject(path.substr(dot + 1)) : nullptr;
}

// The nearest wins.
DisplayObject* Sprite::findByName(std::string_view wanted) const {
    // Searches level by level. The list grows during the loop, hence the index instead of an
    // iterator.
    std::vector<const DisplayObject*> open{this};
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const Ref<DisplayObject>& child : open[i]->children()) {
            if (child->name == wanted) {
                return child.get();
            }
            // A named child that does not match closes its branch: what it holds is reached only
            // by a path with its name in it.
            if (!child->isNamed()) {
                open.push_back(child.get());
            }
        }
    }
    return nullptr;
}

void Sprite::throwMissing(std::string_view path) const {
    std::string where = "'" + this->path() + "'";
    if (const auto* self = dynamic_cast<const MovieClip*>(this)) {
        where += " (" + self->clipId() + ", frame " + std::to_string(self->currentFrame()) + ")";
    }
    throw std::logic_error(where + " has no child '" + std::string(path) + "' of the kind asked");
}

MovieClip& Sprite::clip(std::string_view path) const {
    return child<MovieClip>(path);
}

TextField& Sprite::text(std::string_view path) const {
    return child<TextField>(path);
}

} // namespace tv

#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace tv {

class MovieClip;
class TextField;

// A display object that holds others, bottom first.
class Sprite : public DisplayObject {
public:
    explicit Sprite(Scope& scope = thisScope());
    ~Sprite() override;

    // When false, whatever is hit inside counts as a hit on this sprite.
    bool mouseChildren = true;
    // Shrinks a little about its origin while it is pressed.
    bool dipsUnderPress = false;
    // Sets mouseEnabled and mouseChildren: false lets the pointer through all of it.
    void setTouchable(bool touchable) { mouseEnabled = mouseChildren = touchable; }

    // Puts the child on top, taking it from wherever it was, and gives it back.
    template <class T>
    T& addChild(const Ref<T>& child) {
        return addChild(*child);
    }
    template <std::derived_from<DisplayObject> T>
    T& addChild(T& child) {
        addChildAt(child, numChildren());
        return child;
    }
    // The index is clamped. Moving a child within its sprite sends no notices.
    void addChildAt(DisplayObject& child, int index);
    // Does nothing if it is not a child.
    void removeChild(DisplayObject& child);
    void removeAllChildren();
    void swapChildren(DisplayObject& first, DisplayObject& second);

    int numChildren() const { return static_cast<int>(children_.size()); }
    // -1 if it is not a child.
    int childIndex(const DisplayObject& child) const;
    // Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;
    std::span<const Ref<DisplayObject>> children() const override { return children_; }

    // Finds by a dotted path of names, such as "timeMc.timeDisplay". Unnamed groups and clips on
    // the way are looked through, so art can be regrouped without a change to the code.
    template <class T = DisplayObject>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findObject(path));
    }
    // As find(), for what must be there: its absence ends the handler and is reported as a fault.
    template <class T = DisplayObject>
    T& child(std::string_view path) const {
        T* found = find<T>(path);
        if (found == nullptr) {
            throwMissing(path);
        }
        return *found;
    }
    MovieClip& clip(std::string_view path) const;
    TextField& text(std::string_view path) const;

private:
    friend class DisplayObject;
    friend class MovieClip;

    void insertQuietly(DisplayObject& child, int index);
    void detach(DisplayObject& child);
    DisplayObject* findObject(std::string_view path) const;
    DisplayObject* findByName(std::string_view wanted) const;
    [[noreturn]] void throwMissing(std::string_view path) const;

    std::vector<Ref<DisplayObject>> children_;
};

} // namespace tv

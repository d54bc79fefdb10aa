#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::kit {

class ChapterDocument;

// A clip that the root lays over the chapter's screens, and whose buttons lead to its routes.
class Overlay : public MovieClip {
public:
    explicit Overlay(const ClipSource& source) : MovieClip(source) {}

protected:
    static ChapterDocument& document();

    // Makes these children call levelBtnListener(). Those that this frame lacks are passed over,
    // but a name that no frame of the clip has is a fault with the clip's file and line.
    void wire(std::initializer_list<std::string_view> paths);
    // The same for the kit's own screens, which serve many layouts: a layout may lack any of them.
    void wireThoseThatStand(std::initializer_list<std::string_view> paths);
    // Gets the button's own name, whatever part of it was pressed.
    virtual void levelBtnListener(std::string_view /*button*/) {}

private:
    void onButtonClick(Event& click);
};

} // namespace tv::kit

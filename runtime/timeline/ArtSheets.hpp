#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/timeline/SourceFile.hpp"

#include <unordered_map>

namespace tv {

// The SVG files of a scope. A drawing is cut out of its sheet as a small document of its own,
// with what it refers to and with its variables filled in, so that only that is ever laid out.
class ArtSheets {
public:
    explicit ArtSheets(const Resources& resources) : resources_(resources) {}

    // "file.svg#id" or "file.svg". Drawings that come out alike are one picture.
    PicturePtr picture(std::string_view source, const Variables& variables);

private:
    class Cutter;

    struct Sheet {
        Sheet(const std::string& name, std::string_view bytes);

        SourceFile file;
        std::unordered_map<std::string_view, pugi::xml_node> elements;
        std::vector<pugi::xml_node> styles;
    };

    const Sheet& sheet(const std::string& name);

    const Resources& resources_;
    std::map<std::string, Sheet> sheets_;
    std::unordered_map<std::string_view, PicturePtr> pictures_; // By the picture's own document.
};

} // namespace tv

#pragma once

#include "runtime/timeline/ClipDefinition.hpp"
#include "runtime/timeline/SourceFile.hpp"

namespace tv {

// What every child of a clip takes.
constexpr std::string_view placementAttributes =
    "name frames x y dx dy scale scaleX scaleY rotation alpha tint tintAmount pivot visible touch "
    "crop mask if ease loop glow glowRadius";

// Lays what the element says of place, motion and paint over what the placement has.
void readAppearance(const Element& element, const Variables& variables, Placement& placement);
TextContent readText(const Element& element, const Variables& variables);
PictureContent readRectangle(const Element& element, const Variables& variables);

// Fails on any other attribute.
void checkAttributes(const Element& element, std::string_view allowed);

} // namespace tv

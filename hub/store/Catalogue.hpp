#pragma once

#include "runtime/storage/Value.hpp"

namespace tv::hub {

// As many as the grid has places for.
constexpr int chapterCount = 21;

// One record for each chapter in the order of the ids, with the fields that the store copies.
using Catalogue = std::vector<Value>;

// Empty if the text is malformed.
Catalogue parseCatalogue(std::string_view xml);

// "data/catalogue.xml" below the folder. A store keeps its first catalogue for good, so the copy
// inside the program stands in for a file that is missing or malformed.
Catalogue loadCatalogue(const std::string& filesFolder);

// Letters, digits, dots, dashes and underscores, and no dot in front.
bool isPlainFileName(std::string_view name);

} // namespace tv::hub

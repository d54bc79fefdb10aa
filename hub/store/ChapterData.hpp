#pragma once

#include "hub/store/Catalogue.hpp"

// The ways in which the store's list of chapter records comes about. Each gives it in grid order.
namespace tv::hub::chapterData {

// Nothing completed and nothing downloaded.
Value build(const Catalogue& catalogue);

// From the 2.0 layout: the catalogue's fields replace the stored ones, and downloadable chapters
// start afresh, with their files in the trash.
Value upgrade(const Value& stored, const Catalogue& catalogue);

// Anyone can edit a store. This keeps what is valid and takes the rest from the catalogue, so a
// sound list comes back as it is.
Value repair(const Value& stored, const Catalogue& catalogue);

} // namespace tv::hub::chapterData

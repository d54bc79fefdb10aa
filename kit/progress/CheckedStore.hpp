#pragma once

#include "runtime/storage/LocalStore.hpp"

#include <limits>

namespace tv::kit {

// The numbers that a key may hold. With both ends given, only whole numbers count.
struct Limits {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

// The store's own value under that key, so a list stays shared with the store. Whatever in it is
// missing, of another type than in `fallback`, or outside the limits is first replaced by its
// default, entry by entry and field by field. A list gets the length of its default.
Value readChecked(LocalStore& store, std::string_view key, const Value& fallback,
                  Limits limits = {});

// The same for a list of unlock flags (true and false, or 1 and 0). A level that is open by
// default is always open.
Value readUnlocks(LocalStore& store, std::string_view key, const Value& fallback);

// Ends a store's set-up: sets `previouslyViewed` and flushes.
void markViewed(LocalStore& store);
bool wasViewed(const LocalStore& store);

} // namespace tv::kit

/*
 * Checks stored values against a default of the same shape, recursively, and writes the result
 * back before handing it out. Only markViewed() flushes; the reads leave that to the caller.
 */
#include "kit/progress/CheckedStore.hpp"

#include <cmath>

namespace tv::kit {
namespace {

constexpr std::string_view viewedKey = "previouslyViewed";

bool allows(Limits limits, double number) {
    // With {0, 1}, 0.5 is refused; with only a low end of 0 it passes.
    const bool mustBeWhole = std::isfinite(limits.low) && std::isfinite(limits.high);
    return number >= limits.low && number <= limits.high &&
           (!mustBeWhole || number == std::floor(number));
}

// Mends lists and records in place, since others may share them already.
Value mended(const Value& stored, const Value& fallback, Limits limits) {
    if (stored.type() != fallback.type() ||
        (stored.isNumber() && !allows(limits, stored.asNumber()))) {
        // A clone, so that later writes to the store's value cannot reach the caller's default.
        return fallback.clone();
    }
    if (stored.isList()) {
        std::vector<Value> items;
        items.reserve(fallback.size());
        for (int i = 0; i < fallback.size(); ++i) {
            items.push_back(mended(stored[i], fallback[i], limits));
        }
        stored.setItems(std::move(items));
    }
    // Fields that the default does not name stay as they are.
    for (const std::string& field : fallback.keys()) {
        stored.set(field, mended(stored[field], fallback[field], limits));
    }
    return stored;
}

} // namespace

Value readChecked(LocalStore& store, std::string_view key, const Value& fallback, Limits limits) {
    store.set(key, mended(store.get(key), fallback, limits));
    return store.get(key);
}

Value readUnlocks(LocalStore& store, std::string_view key, const Value& fallback) {
    Value flags = readChecked(store, key, fallback, {0, 1});
    for (int i = 0; i < fallback.size(); ++i) {
        // With the default {1, 0, 0}, stored flags {0, 1, 0} become {1, 1, 0}.
        if (fallback[i] == Value(true) || fallback[i] == Value(1)) {
            flags.set(i, fallback[i]);
        }
    }
    return flags;
}

void markViewed(LocalStore& store) {
    store.set(viewedKey, true);
    store.flush();
}

bool wasViewed(const LocalStore& store) {
    return store.get(viewedKey).asBool();
}

} // namespace tv::kit

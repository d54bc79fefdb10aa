/*
 * Produces the list of chapter records, either fresh from the catalogue, from an older layout, or
 * by mending a stored list. A catalogue row serves as the model for its record: it supplies
 * missing fields and replaces invalid ones. Copies of a Value share one record, so changes made
 * here reach the stored records themselves, and catalogue rows are cloned before they become
 * records.
 */
#include "hub/store/ChapterData.hpp"

#include "hub/store/ChapterRecord.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/storage/PrivateFiles.hpp"

#include <algorithm>

namespace tv::hub::chapterData {
namespace {

using Records = std::vector<Value>;

// Stable, so records with equal numbers keep their order.
Records sortedBy(const char* key, Records records) {
    std::ranges::stable_sort(records, {},
                             [key](const Value& record) { return record[key].asInt(); });
    return records;
}

// The result points into the given list and holds only until that list changes.
const Value* findBy(const char* key, const Value& wanted, const Records& records) {
    const auto found =
        std::ranges::find_if(records, [&](const Value& record) { return record[key] == wanted; });
    return found == records.end() ? nullptr : &*found;
}

Value freshRecord(const Value& row) {
    // Without the clone the two flags would be written into the catalogue's own row.
    Value record = row.clone();
    record.set("completed", false);
    record.set("downloaded", false);
    return record;
}

// The module names of the built-in chapters.
std::vector<Value> builtInPaths(const Catalogue& catalogue) {
    std::vector<Value> paths;
    for (const Value& row : catalogue) {
        if (row["downloadable"] == Value(0)) {
            paths.push_back(row["path"]);
        }
    }
    return paths;
}

bool isValid(const std::string& key, const Value& record, const Value& model,
             const Catalogue& catalogue) {
    const Value value = record[key];
    if (key == "path") {
        // A built-in chapter is a module of ours.
        const bool isBuiltIn = record["downloadable"] == Value(0);
        return isPlainFileName(value.asString()) &&
               (!isBuiltIn || std::ranges::count(builtInPaths(catalogue), value) > 0);
    }
    if (key == "downloadable" || key == "ratetounlock" || key == "newtag") {
        return value == Value(0) || value == Value(1);
    }
    if (key == "id") {
        // The fallback of -1 makes a value that is no number fail the test.
        return value.asInt(-1) >= 0;
    }
    // A height off the stage would put the home button out of reach.
    if (key == "valPos" || key == "yoyopos") {
        return value.asInt(-1) >= 0 && value.asInt() < stageHeight;
    }
    // For the other fields the type alone counts, so a stored text may differ from the
    // catalogue's.
    return value.type() == model.type();
}

// A chapter that only an earlier catalogue knew has no row to be mended from.
bool isWhole(const Value& record, const Catalogue& catalogue) {
    // Needs a catalogue with at least one row. Only the keys of that first row are checked.
    const Value& model = catalogue.front();
    return std::ranges::all_of(model.keys(), [&](const std::string& key) {
        return isValid(key, record, model[key], catalogue);
    });
}

// In the order of the keys, so that the path is judged by a sound "downloadable".
void mend(const Value& record, const Value& row, const Catalogue& catalogue) {
    // If "downloadable" is 7 and the row says 0, it becomes 0 first. The path must then be one of
    // the built-in ones, or it is replaced too.
    for (const std::string& key : row.keys()) {
        if (!isValid(key, record, row[key], catalogue)) {
            record.set(key, row[key]);
        }
    }
    // The catalogue has no such flags, so the loop above does not reach them. A missing flag stays
    // missing.
    for (const char* flag : {"completed", "downloaded"}) {
        if (record.has(flag) && !record[flag].isBool()) {
            record.set(flag, false);
        }
    }
}

// The catalogue's row for a stored record, by whichever of its marks is still readable.
const Value* rowFor(const Value& record, const Catalogue& catalogue) {
    // The first match wins, so a record whose id matches no row can still be found by its path.
    for (const char* key : {"id", "path", "name", "seq"}) {
        if (const Value* row = findBy(key, record[key], catalogue)) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

Value build(const Catalogue& catalogue) {
    Records records;
    for (const Value& row : catalogue) {
        records.push_back(freshRecord(row));
    }
    return Value::listOf(sortedBy("seq", records));
}

Value upgrade(const Value& stored, const Catalogue& catalogue) {
    // Records are paired with rows by rank, so one without an id would shift all after it.
    const bool ranked = std::ranges::all_of(
        stored.items(), [](const Value& record) { return record["id"].isNumber(); });
    // After this the record at index i belongs to row i, provided that the catalogue is in the
    // order of the ids.
    Records records = sortedBy("id", (ranked ? stored : repair(stored, catalogue)).items());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // With 19 records and 21 rows, the rows at 19 and 20 get new records. Records beyond the
        // last row stay as they are.
        if (i == records.size()) {
            records.push_back(Value::record());
        }
        for (const std::string& key : catalogue[i].keys()) {
            records[i].set(key, catalogue[i][key]);
        }
        const ChapterRecord record(records[i]);
        // Comes after the copying, so downloadable() is the catalogue's answer: a chapter that is
        // downloadable now loses its completed mark, and a built-in one keeps it.
        record.setCompleted(record.completed() && !record.downloadable());
        if (record.downloadable()) {
            record.setDownloaded(false);
            if (isPlainFileName(record.path()) && privateFiles::exists(record.path())) {
                privateFiles::moveToTrash(record.path());
            }
        }
    }
    return Value::listOf(sortedBy("seq", records));
}

Value repair(const Value& stored, const Catalogue& catalogue) {
    Records records;
    Records usedRows;
    for (const Value& record : stored.items()) {
        const Value* row = rowFor(record, catalogue);
        // Each row is used once. A second record that leads to the same row is dropped, since the
        // branch below takes only records without a row.
        if (row != nullptr && findBy("id", (*row)["id"], usedRows) == nullptr) {
            mend(record, *row, catalogue);
            records.push_back(record);
            usedRows.push_back(*row);
        } else if (row == nullptr && isWhole(record, catalogue)) {
            records.push_back(record);
        }
    }
    // Rows without a record fill the gaps in ascending "seq", so earlier gaps are closed before
    // later positions are used. With records for 0, 1 and 3, row 2 goes in at index 2, ahead of 3.
    for (const Value& row : sortedBy("seq", catalogue)) {
        // Kept records without a row count towards chapterCount too, so they can leave no room for
        // a new row.
        if (std::ssize(records) < chapterCount && findBy("id", row["id"], usedRows) == nullptr) {
            // The clamp keeps the insertion within the list: a "seq" of 30 with 20 records appends
            // at 20.
            const int position =
                std::clamp(row["seq"].asInt(), 0, static_cast<int>(records.size()));
            records.insert(records.begin() + position, freshRecord(row));
        }
    }
    return Value::listOf(records);
}

} // namespace tv::hub::chapterData

#include "hub/store/ChapterStore.hpp"

#include "hub/store/ChapterData.hpp"
#include "runtime/storage/LocalStore.hpp"

namespace tv::hub {

ChapterStore::ChapterStore() : store_(LocalStore::open("LevelData")) {}

void ChapterStore::setUp(const Catalogue& catalogue) {
    const Value found = store_.data().clone();
    if (!isMarked("v1_6")) {
        if (!store_.get("completed").isList()) {
            store_.set("completed", Value::list());
        }
        keepFlag("isSoundMute");
        store_.set("v1_6", true);
    }
    keepFlag("didRate");

    Value records = store_.get("chapterData");
    // Only a store that 2.0 wrote, and nothing else, is upgraded, for that moves files to the
    // trash. A marker that is there but damaged is mended below like any other key.
    if (!store_.has("v2_1") && !store_.has("v2_0")) {
        records = chapterData::build(catalogue);
        store_.set("didRate", false);
    } else if (!store_.has("v2_1") && store_.get("v2_0") == Value(true)) {
        records = chapterData::upgrade(records, catalogue);
    }
    store_.set("v2_0", true);
    store_.set("v2_1", true);
    store_.set("chapterData", chapterData::repair(records, catalogue));
    if (store_.data() != found) {
        flush();
    }
}

std::optional<ChapterRecord> ChapterStore::at(int position) const {
    const Value record = store_.get("chapterData")[position];
    return record.isRecord() ? std::optional(ChapterRecord(record)) : std::nullopt;
}

bool ChapterStore::isLocked(const ChapterRecord& record) const {
    return record.ratetounlock() && !store_.get("didRate").asBool();
}

void ChapterStore::markCompleted(int position) {
    if (const auto record = at(position)) {
        record->setCompleted(true);
        flush();
    }
}

void ChapterStore::onRateYes() {
    store_.set("didRate", true);
    flush();
}

void ChapterStore::flush() {
    store_.flush();
}

// A marker of the wrong type counts as set: building anew would drop the player's progress.
bool ChapterStore::isMarked(std::string_view layout) const {
    const Value marker = store_.get(layout);
    return !marker.isNull() && marker.asBool(true);
}

void ChapterStore::keepFlag(std::string_view key) {
    store_.set(key, store_.get(key).asBool());
}

} // namespace tv::hub

/*
 * Carries a chapter's progress between the record and its store. storedFields() decides which
 * values take part, and reading and writing both go through it, so they cover the same keys.
 * Nothing is flushed here.
 */
#include "kit/timeline/GameObj.hpp"

#include "kit/progress/CheckedStore.hpp"

namespace tv::kit {
namespace {

struct StoredField {
    std::string_view key;
    Value* value;
    bool isReadBack = true;
    Limits limits;
};

std::vector<StoredField> storedFields(GameObj& record) {
    std::vector<StoredField> fields{
        {"levelCompleted", &record._levelCompleted},
        {"levelScore", &record._levelScore},
        {"bestScore", &record._bestScore},
        {"currentScore", &record._currentScore},
        {record.starsKey, &record._stars, true, {0, 3}},
        {"_endlessScore", &record._endlessScore},
        {"_bestTIME", &record._bestTIME},
    };
    if (record.pushKeys != GameObj::PushKeys::None) {
        const bool isReadBack = record.pushKeys == GameObj::PushKeys::ReadBack;
        fields.push_back({"pushNotificationId", &record.pushNotificationId, isReadBack});
        fields.push_back({"pushNotificationShown", &record.pushNotificationShown, isReadBack});
        fields.push_back({"pushNotificationNum", &record.pushNotificationNum, isReadBack});
    }
    // Null marks what the chapter left out, and an empty starsKey leaves out the stars.
    std::erase_if(fields, [](const StoredField& field) {
        return field.key.empty() || field.value->isNull();
    });
    return fields;
}

} // namespace

Value firstUnlocked(int levels) {
    Value flags = Value::repeated(levels, false);
    flags.set(0, true);
    return flags;
}

void GameObj::unlock(int level) {
    // With three levels, unlock(4) does nothing, so a caller may pass the level after the last.
    if (level >= 1 && level <= levelCount()) {
        _levelCompleted.set(level - 1, true);
    }
}

void GameObj::readFrom(LocalStore& store) {
    for (const StoredField& field : storedFields(*this)) {
        // Fixed fields are checked too, as this puts the default into the store where nothing
        // valid stands; the record then keeps its own value.
        const Value stored = readChecked(store, field.key, *field.value, field.limits);
        if (field.isReadBack) {
            *field.value = stored;
        }
    }
    // Stored flags may have the first level closed, which could leave no way in.
    unlock(1);
}

void GameObj::writeTo(LocalStore& store) {
    for (const StoredField& field : storedFields(*this)) {
        store.set(field.key, *field.value);
    }
}

} // namespace tv::kit

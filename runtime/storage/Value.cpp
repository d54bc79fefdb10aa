/*
 * Holds null, a flag, a number or a string in the variant itself, and a list or record behind a
 * shared pointer. asList() and asRecord() give null for any other type, and the methods that read
 * or change contents test for that. A change made through one handle therefore shows in every copy
 * of it, and clone() is the way to a separate list or record.
 */
#include "runtime/storage/Value.hpp"

#include <limits>
#include <map>

namespace tv {

struct Value::List : std::vector<Value> {};
struct Value::Record : std::map<std::string, Value, std::less<>> {};

Value Value::list(std::initializer_list<Value> items) {
    Value result;
    result.data_ = std::make_shared<List>();
    result.setItems(items);
    return result;
}

Value Value::record(std::initializer_list<std::pair<std::string, Value>> fields) {
    Value result;
    result.data_ = std::make_shared<Record>();
    // insert() keeps the first of two equal keys, unlike set(), which replaces: {{"a", 1}, {"a",
    // 2}} gives 1.
    result.asRecord()->insert(fields.begin(), fields.end());
    return result;
}

Value Value::repeated(int count, const Value& item) {
    Value result = list();
    for (int i = 0; i < count; ++i) {
        // Cloned for each place, so that a repeated list or record does not become one object
        // shared by all places.
        result.push(item.clone());
    }
    return result;
}

Value::List* Value::asList() const {
    return isList() ? std::get<std::shared_ptr<List>>(data_).get() : nullptr;
}

Value::Record* Value::asRecord() const {
    return isRecord() ? std::get<std::shared_ptr<Record>>(data_).get() : nullptr;
}

bool Value::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(data_) : fallback;
}

double Value::asNumber(double fallback) const {
    return isNumber() ? std::get<double>(data_) : fallback;
}

int Value::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double number = asNumber(fallback);
    // The range is tested before the cast, which is undefined for a number that does not fit. 2.9
    // gives 2, while 3e9 gives the fallback, and so does NaN, as it fails both comparisons.
    return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : fallback;
}

std::string Value::asString(std::string_view fallback) const {
    return isString() ? std::get<std::string>(data_) : std::string(fallback);
}

int Value::size() const {
    if (const List* items = asList()) {
        return static_cast<int>(items->size());
    }
    const Record* fields = asRecord();
    return fields != nullptr ? static_cast<int>(fields->size()) : 0;
}

const Value Value::operator[](int index) const {
    return isList() && index >= 0 && index < size() ? (*asList())[index] : Value();
}

const Value Value::operator[](std::string_view key) const {
    return has(key) ? asRecord()->find(key)->second : Value();
}

bool Value::has(std::string_view key) const {
    const Record* fields = asRecord();
    return fields != nullptr && fields->contains(key);
}

std::vector<Value> Value::items() const {
    const List* items = asList();
    // The vector is a copy, so changing it leaves the list alone, but lists and records inside it
    // are still the shared ones.
    return items != nullptr ? *items : List();
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> keys;
    if (const Record* fields = asRecord()) {
        for (const auto& [key, field] : *fields) {
            keys.push_back(key);
        }
    }
    return keys;
}

void Value::set(int index, Value item) const {
    if (List* items = asList(); items != nullptr && index >= 0) {
        // max() keeps a longer list from being cut: with 2 items, index 5 makes 6, of which 2 to 4
        // are null, while index 0 leaves 2.
        items->resize(std::max(items->size(), static_cast<std::size_t>(index) + 1));
        (*items)[index] = std::move(item);
    }
}

void Value::set(std::string_view key, Value field) const {
    if (Record* fields = asRecord()) {
        fields->insert_or_assign(std::string(key), std::move(field));
    }
}

void Value::push(Value item) const {
    set(size(), std::move(item));
}

void Value::setItems(std::vector<Value> items) const {
    if (List* own = asList()) {
        // The old items leave with the parameter and are destroyed when it is.
        own->swap(items);
    }
}

void Value::erase(std::string_view key) const {
    if (Record* fields = asRecord()) {
        fields->erase(std::string(key));
    }
}

bool Value::operator==(const Value& other) const {
    // For lists and records this compares the pointers, so two handles to one list are equal
    // without a walk through it. Different lists go on to be compared item by item, through this
    // same operator.
    if (data_ == other.data_) {
        return true;
    }
    if (asList() != nullptr && other.asList() != nullptr) {
        return *asList() == *other.asList();
    }
    return asRecord() != nullptr && other.asRecord() != nullptr && *asRecord() == *other.asRecord();
}

Value Value::clone() const {
    // A plain value is finished here: items() and keys() are empty for it, so neither loop runs.
    Value copy = isList() ? list() : isRecord() ? record() : *this;
    for (const Value& item : items()) {
        copy.push(item.clone());
    }
    for (const std::string& key : keys()) {
        copy.set(key, (*this)[key].clone());
    }
    return copy;
}

} // namespace tv

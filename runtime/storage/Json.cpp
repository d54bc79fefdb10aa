/*
 * Turns values into JSON text and back, by way of nlohmann's own tree. Both directions walk the
 * tree recursively and count the depth from 0 at the root, refusing whatever lies deeper than
 * Value::maxDepth. Reading turns any failure into an empty result, while writing lets the depth
 * error reach the caller.
 */
#include "runtime/storage/Value.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace tv {
namespace {

using Json = nlohmann::json;

void checkDepth(int depth) {
    if (depth > Value::maxDepth) {
        throw std::length_error("lists and records are nested too deeply");
    }
}

Value decode(const Json& json, int depth) {
    checkDepth(depth);
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        // Integers become doubles as well, so those beyond 2^53 may be rounded.
        return json.get<double>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    Value value;
    if (json.is_array()) {
        value = Value::list();
        for (const Json& item : json) {
            value.push(decode(item, depth + 1));
        }
    } else if (json.is_object()) {
        value = Value::record();
        for (const auto& [key, field] : json.items()) {
            value.set(key, decode(field, depth + 1));
        }
    }
    return value;
}

// Whole numbers are written without a fraction.
Json encodeNumber(double number) {
    // 3.0 is written as 3 and 2.5 stays 2.5. Below 2^53 the cast to an integer is exact; NaN and
    // infinity fail the test, and the library writes them as null.
    const bool isWhole = std::abs(number) < 0x1p53 && number == std::trunc(number);
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json encode(const Value& value, int depth) {
    checkDepth(depth);
    Json json;
    switch (value.type()) {
    case Value::Type::Null:
        break;
    case Value::Type::Bool:
        return value.asBool();
    case Value::Type::Number:
        return encodeNumber(value.asNumber());
    case Value::Type::String:
        return value.asString();
    case Value::Type::List:
        json = Json::array();
        for (const Value& item : value.items()) {
            json.push_back(encode(item, depth + 1));
        }
        break;
    case Value::Type::Record:
        json = Json::object();
        for (const std::string& key : value.keys()) {
            // The library keeps an object's keys sorted, so the order in which fields were set
            // does not alter the text.
            json[key] = encode(value[key], depth + 1);
        }
        break;
    }
    return json;
}

} // namespace

std::optional<Value> Value::parseJson(std::string_view text) {
    try {
        return decode(Json::parse(text), 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Value::toJson() const {
    // Bytes that are not valid UTF-8 are replaced, where the library would otherwise throw.
    return encode(*this, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tv

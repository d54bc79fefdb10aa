#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tv {

// What stores and JSON hold. Copies of a list or a record are that same list or record.
// Nothing here fails on the wrong type: reading gives null or the fallback, changing does nothing.
// A value holds no code of the module that made it, so it may outlive that module.
class Value {
public:
    enum class Type { Null, Bool, Number, String, List, Record };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : data_(flag) {}
    template <class Number>
    Value(Number number) requires std::is_arithmetic_v<Number>
        : data_(static_cast<double>(number)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(const void*) = delete;

    // `Value::list({true, false})`, `Value::record({{"id", 3}, {"name", "Taxiroo"}})`.
    static Value list(std::initializer_list<Value> items = {});
    static Value record(std::initializer_list<std::pair<std::string, Value>> fields = {});
    static Value repeated(int count, const Value& item);
    template <class Range>
    static Value listOf(const Range& items) {
        Value result = list();
        for (const auto& item : items) {
            result.push(item);
        }
        return result;
    }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isList() const { return type() == Type::List; }
    bool isRecord() const { return type() == Type::Record; }

    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    // Cut towards 0; the fallback too if it does not fit.
    int asInt(int fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    // The number of a list's items or a record's fields.
    int size() const;
    // Constant, so that `list[0] = 1` does not compile: use set().
    const Value operator[](int index) const;
    const Value operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    std::vector<Value> items() const;
    // In alphabetical order.
    std::vector<std::string> keys() const;

    // These change the shared list or record, not this handle to it, and so are const.
    // A list grows, with nulls, to take an index past its end.
    void set(int index, Value item) const;
    void set(std::string_view key, Value field) const;
    void push(Value item) const;
    void setItems(std::vector<Value> items) const;
    void erase(std::string_view key) const;

    // By content.
    bool operator==(const Value& other) const;
    // A copy that shares nothing.
    Value clone() const;

    static constexpr int maxDepth = 64;
    // Nothing, if the text is malformed or nested deeper than maxDepth.
    static std::optional<Value> parseJson(std::string_view text);
    // Throws std::length_error beyond maxDepth, as for a list that holds itself.
    std::string toJson() const;

private:
    struct List;
    struct Record;

    List* asList() const;
    Record* asRecord() const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>,
                 std::shared_ptr<Record>>
        data_;
};

} // namespace tv

#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/storage/Value.hpp"

namespace tv {

// A named record that survives restarts. Lists and records put into it or read from it stay
// shared with it. What is not flushed is written when its scope is cleared.
// A file that cannot be read is set aside, and the store starts empty.
class LocalStore {
public:
    // Each scope has names of its own. The store lasts as long as the scope, and opening it again
    // gives the same one. In an app without a data folder it is kept in memory only.
    static LocalStore& open(std::string_view name, Scope& scope = thisScope());

    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // The record itself.
    const Value& data() const { return data_; }
    // Null for a missing key: `store.get("didRate").asBool()`.
    Value get(std::string_view key) const { return data_[key]; }
    bool has(std::string_view key) const { return data_.has(key); }
    void set(std::string_view key, Value value) { data_.set(key, std::move(value)); }
    void erase(std::string_view key) { data_.erase(key); }

    // Atomic and synced. On failure the old file stays, and a line goes to stderr.
    bool flush();

    // <data folder>/stores/<scope>/<name>.json, a JSON object.
    static std::string pathOf(const std::string& dataFolder, std::string_view scopeName,
                              std::string_view name);

private:
    explicit LocalStore(std::string path);

    bool setAside();

    std::string path_;
    Value data_ = Value::record();
    std::string written_; // The JSON of what the file holds.
    bool fileIsUnreadable_ = false;
};

} // namespace tv

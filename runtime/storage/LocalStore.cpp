/*
 * Keeps named records in memory and saves each as a JSON file below the data folder. A store is
 * loaded when it is first opened in a scope, and flush() writes it only if its text differs from
 * what was last loaded or saved. A file that cannot be understood is moved aside before anything
 * is written in its place.
 */
#include "runtime/storage/LocalStore.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/storage/Files.hpp"

#include <filesystem>

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t largestFile = 4 << 20;

// As an attachment it outlasts the scope's other objects, whose destructors may still store things.
struct OpenStores : Object {
    using Object::Object;

    // The stores are held by pointer, so references from open() stay good while others are added.
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> byName;
};

// False too where there is no telling.
bool isSurelyMissing(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

// A link inside the data folder could lead a write anywhere.
bool isLinkFree(const std::string& path) {
    const std::optional<std::string> link = linkBelow(context().dataFolder(), path);
    if (link) {
        logWarning("will not use " + path + ": " + *link + " is a symbolic link");
    }
    return !link;
}

} // namespace

LocalStore& LocalStore::open(std::string_view name, Scope& scope) {
    std::unique_ptr<LocalStore>& store = scope.attachment<OpenStores>().byName[std::string(name)];
    if (!store) {
        const std::string& folder = context().dataFolder();
        // Without a data folder the store has no path: it lives in memory only, and flush()
        // succeeds without writing.
        store.reset(new LocalStore(folder.empty() ? "" : pathOf(folder, scope.name(), name)));
    }
    return *store;
}

std::string LocalStore::pathOf(const std::string& dataFolder, std::string_view scopeName,
                               std::string_view name) {
    return dataFolder + "/stores/" + escapeFileName(scopeName) + "/" + escapeFileName(name) +
           ".json";
}

LocalStore::LocalStore(std::string path) : path_(std::move(path)) {
    if (!path_.empty() && !isLinkFree(path_)) {
        fileIsUnreadable_ = true; // What is there later is set aside, not overwritten.
    } else if (!path_.empty() && !isSurelyMissing(path_)) {
        const auto stored = Value::parseJson(readFile(path_, largestFile).value_or(""));
        if (stored && stored->isRecord()) {
            data_ = *stored;
        } else {
            // Set before the attempt, as setAside() clears it only once nothing is left at the
            // path.
            fileIsUnreadable_ = true;
            if (!setAside()) {
                logWarning("cannot read " + path_);
            }
        }
    }
    // A new store that is never changed therefore makes no file.
    written_ = data_.toJson();
}

LocalStore::~LocalStore() {
    flush();
}

bool LocalStore::setAside() {
    constexpr int mostKept = 1000;
    for (int number = 1; number <= mostKept; ++number) {
        const std::string aside = path_ + ".unreadable-" + std::to_string(number);
        // A name whose state is unknown counts as taken, so that no file kept earlier is replaced.
        if (isSurelyMissing(aside)) {
            std::error_code error;
            fs::rename(path_, aside, error);
            if (!error) {
                logWarning("cannot read " + path_ + "; it is kept as " + aside);
            }
            // What counts is whether the path is free, not whether the rename worked: a file that
            // someone else has removed is out of the way too.
            fileIsUnreadable_ = !isSurelyMissing(path_);
            break;
        }
    }
    return !fileIsUnreadable_;
}

bool LocalStore::flush() {
    std::string json;
    try {
        // Serialising comes first, because it shows whether there is anything to save; data nested
        // too deeply is reported and the file stays as it was.
        json = data_.toJson();
    } catch (const std::length_error& error) {
        context().reportFault("cannot write " + path_ + ": " + error.what());
        return false;
    }
    if (path_.empty() || json == written_) {
        return true;
    }
    // Checked again at each write, since a link may have appeared after the store was opened.
    if (!isLinkFree(path_)) {
        return false;
    }
    // This tries again what may have failed on opening, so the store can recover once the file can
    // be moved.
    if (fileIsUnreadable_ && !setAside()) {
        logWarning("cannot write " + path_ + ": an unreadable file is in the way");
        return false;
    }
    if (const std::error_code error = writeFileAtomically(path_, json + "\n")) {
        logWarning("cannot write " + path_ + ": " + error.message());
        return false;
    }
    // Updated only after a successful write, so that a failed one is tried again at the next
    // flush.
    written_ = std::move(json);
    return true;
}

} // namespace tv

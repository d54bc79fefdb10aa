#pragma once

#include "runtime/storage/Value.hpp"
#include "tools/drive/Driver.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tv::test {

using Lines = std::vector<std::string>;

// The real game for a chapter's tests, with what they read of its store and of its events.
class ChapterVisit : public Driver {
public:
    // What takeRequests gives of the events.
    enum class Requests {
        // The analytics and stage events, without their kind and without the "|Tap|" that ends
        // an event with no label.
        Bare,
        // The analytics, stage and achievement lines, as the driver printed them.
        Whole,
    };

    // The store is the one that the chapter keeps under that name and game id in the data folder.
    ChapterVisit(std::string_view chapter, std::string_view gameId, const DriverOptions& options,
                 Requests requests = Requests::Bare);

    // The store of an earlier visit in which the first `openLevels` of so many levels are open by
    // their levelCompleted flags; null, a first run, for one level open.
    static Value levelsOpen(int openLevels, int levels);

    const std::string& storePath() const { return storePath_; }
    // Writes the store of an earlier visit, before the chapter opens. A null store is a first run,
    // and writes nothing.
    void putStore(const Value& store) const;
    // Writes the store, then opens the chapter from the grid and forgets the events on the way.
    void open(int gridPosition, const Value& store);
    // What the chapter has flushed under a key, as JSON.
    std::string stored(std::string_view key) const;
    // All that the chapter has flushed, or null if there is nothing to read.
    Value stored() const;
    // The requests so far, which it then forgets.
    Lines takeRequests();

private:
    std::string storePath_;
    Requests requests_;
};

} // namespace tv::test

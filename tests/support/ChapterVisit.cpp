/*
 * Lets a chapter's test start from a chosen store and look at the outcome. Writing and reading the
 * store go through one path, worked out from the driver's own data folder. Events pile up in the
 * driver, and both open() and takeRequests() clear them, so each batch holds only what came since.
 */
#include "tests/support/ChapterVisit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/Requests.hpp"

namespace tv::test {

ChapterVisit::ChapterVisit(std::string_view chapter, std::string_view gameId,
                           const DriverOptions& options, Requests requests)
    : Driver(options), storePath_(LocalStore::pathOf(engine().dataFolder(), chapter, gameId)),
      requests_(requests) {}

Value ChapterVisit::levelsOpen(int openLevels, int levels) {
    if (openLevels <= 1) {
        return Value();
    }
    Value flags = Value::list();
    for (int level = 0; level < levels; ++level) {
        // levelsOpen(2, 4) gives true, true, false, false.
        flags.push(level < openLevels);
    }
    return Value::record({{"previouslyViewed", true}, {"levelCompleted", flags}});
}

void ChapterVisit::putStore(const Value& store) const {
    // For null, a store file that is already there stays as it is.
    if (!store.isNull()) {
        putFile(storePath_, store.toJson());
    }
}

void ChapterVisit::open(int gridPosition, const Value& store) {
    putStore(store);
    openChapter(gridPosition);
    forgetEvents();
}

std::string ChapterVisit::stored(std::string_view key) const {
    return storedJson(storePath_, key);
}

Value ChapterVisit::stored() const {
    return Value::parseJson(contentsOf(storePath_)).value_or(Value());
}

Lines ChapterVisit::takeRequests() {
    Lines requests;
    if (requests_ == Requests::Bare) {
        requests = requestsIn(events());
    } else {
        for (const std::string& line : events()) {
            if (line.starts_with("stage ") || line.starts_with("analytics ") ||
                line.starts_with("achievement ")) {
                requests.push_back(line);
            }
        }
    }
    forgetEvents();
    return requests;
}

} // namespace tv::test

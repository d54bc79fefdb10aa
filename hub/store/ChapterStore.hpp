#pragma once

#include "hub/store/Catalogue.hpp"
#include "hub/store/ChapterRecord.hpp"

namespace tv {
class LocalStore;
}

namespace tv::hub {

// The "LevelData" store: the chapters in grid order, and what the player has done.
class ChapterStore {
public:
    ChapterStore();

    // Builds the store from the catalogue, or brings that of an earlier version up to date.
    void setUp(const Catalogue& catalogue);

    // Nothing for a grid position without a record.
    std::optional<ChapterRecord> at(int position) const;
    // Whether the chapter waits for the player to rate the app.
    bool isLocked(const ChapterRecord& record) const;

    // Both flush.
    void markCompleted(int position);
    void onRateYes();

    void flush();

private:
    bool isMarked(std::string_view layout) const;
    void keepFlag(std::string_view key);

    LocalStore& store_;
};

} // namespace tv::hub

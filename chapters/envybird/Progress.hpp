#pragma once

#include "runtime/storage/LocalStore.hpp"

namespace tv::envybird {

// The progress store "envybird", opened as the chapter starts: which dates are open and won.
// On the first run it gets its defaults and is flushed; a damaged field is mended as it is read.
class Progress {
public:
    static Progress& open();
    // The one that open() made.
    static Progress& get();

    bool isOpen(int level) const;
    // Marks a date won and opens the next one, and flushes.
    void win(int level);

    LocalStore& store;
    Value levelCompleted;
    Value levelUnlocked;

private:
    explicit Progress(LocalStore& store);
};

} // namespace tv::envybird

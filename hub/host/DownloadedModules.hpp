#pragma once

#include "hub/store/ChapterRecord.hpp"
#include "runtime/time/Background.hpp"

namespace tv::hub {

// The downloaded chapters in private storage. Nothing goes in or comes out without a valid
// signature for the record's file name.
class DownloadedModules {
public:
    explicit DownloadedModules(std::string publicKey) : publicKey_(std::move(publicKey)) {}

    // Checks the signed file, and writes it as a whole or not at all, off the app's thread; then
    // tells `done` whether it did. The record is left to the caller.
    template <class Owner>
    void save(const ChapterRecord& record, std::string file, Owner* owner,
              std::function<void(bool)> done) const {
        inBackground(saving(record, std::move(file)), owner, std::move(done));
    }
    // The module's bytes, checked just now.
    std::optional<std::string> read(const ChapterRecord& record) const;

private:
    std::function<bool()> saving(const ChapterRecord& record, std::string file) const;

    std::string publicKey_;
};

} // namespace tv::hub

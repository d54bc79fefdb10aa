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
    // Reads the module and checks its signature off the app's thread, then gives `done` its bytes,
    // or nothing if it is missing or not validly signed.
    template <class Owner>
    void read(const ChapterRecord& record, Owner* owner,
              std::function<void(std::optional<std::string>)> done) const {
        inBackground(
            reading(record), owner,
            [name = record.path(), done = std::move(done)](std::optional<std::string> module) {
                warnIfMissing(name, module);
                done(std::move(module));
            });
    }

private:
    std::function<bool()> saving(const ChapterRecord& record, std::string file) const;
    std::function<std::optional<std::string>()> reading(const ChapterRecord& record) const;
    static void warnIfMissing(const std::string& name, const std::optional<std::string>& module);

    std::string publicKey_;
};

} // namespace tv::hub

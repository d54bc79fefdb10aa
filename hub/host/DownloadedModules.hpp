#pragma once

#include "hub/store/ChapterRecord.hpp"

namespace tv::hub {

// The downloaded chapters in private storage. Nothing goes in or comes out without a valid
// signature for the record's file name.
class DownloadedModules {
public:
    explicit DownloadedModules(std::string publicKey) : publicKey_(std::move(publicKey)) {}

    // Writes the signed file as a whole, or not at all. The record is left to the caller.
    bool save(const ChapterRecord& record, std::string_view file) const;
    // The module's bytes, checked just now.
    std::optional<std::string> read(const ChapterRecord& record) const;

private:
    std::optional<std::string> verified(const ChapterRecord& record, std::string_view file) const;

    std::string publicKey_;
};

} // namespace tv::hub

#include "hub/host/DownloadedModules.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/modules/Module.hpp"
#include "runtime/modules/Signature.hpp"
#include "runtime/storage/PrivateFiles.hpp"

namespace tv::hub {

bool DownloadedModules::save(const ChapterRecord& record, std::string_view file) const {
    return verified(record, file) && privateFiles::write(record.path(), file);
}

std::optional<std::string> DownloadedModules::read(const ChapterRecord& record) const {
    return verified(record, privateFiles::read(record.path()).value_or(""));
}

std::optional<std::string> DownloadedModules::verified(const ChapterRecord& record,
                                                       std::string_view file) const {
    std::optional<std::string> module =
        signature::verifiedModule(file, record.path(), moduleVersion, publicKey_);
    if (!module) {
        logWarning(record.path() + " is missing, or has no valid signature");
    }
    return module;
}

} // namespace tv::hub

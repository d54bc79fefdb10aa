#include "hub/host/DownloadedModules.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/modules/Module.hpp"
#include "runtime/modules/Signature.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/storage/PrivateFiles.hpp"

namespace tv::hub {

namespace {

void warnOfSignature(const std::string& fileName) {
    logWarning(fileName + " is missing, or has no valid signature");
}

} // namespace

std::function<bool()> DownloadedModules::saving(const ChapterRecord& record,
                                                std::string file) const {
    const std::string name = record.path();
    // Whether a link is in the way is told here, where the data folder is known.
    const std::optional<std::string> path =
        privateFiles::isWritable(name) ? std::optional(privateFiles::pathOf(name)) : std::nullopt;
    return [file = std::make_shared<std::string>(std::move(file)), name, path, key = publicKey_] {
        // Freed here, for that too takes a while.
        const std::string bytes = std::move(*file);
        if (!signature::isSigned(bytes, name, moduleVersion, key)) {
            warnOfSignature(name);
            return false;
        }
        const std::error_code error = path ? writeFileAtomically(*path, bytes) : std::error_code();
        if (error) {
            logWarning("cannot write " + *path + ": " + error.message());
        }
        return path && !error;
    };
}

std::function<std::optional<std::string>()>
DownloadedModules::reading(const ChapterRecord& record) const {
    const std::string name = record.path();
    // The data folder and its links are looked at here, on the app's thread.
    const std::optional<std::string> path =
        privateFiles::isWritable(name) ? std::optional(privateFiles::pathOf(name)) : std::nullopt;
    return [name, path, key = publicKey_]() -> std::optional<std::string> {
        if (!path) {
            return std::nullopt;
        }
        return signature::verifiedModule(readFile(*path).value_or(""), name, moduleVersion, key);
    };
}

void DownloadedModules::warnIfMissing(const std::string& name,
                                      const std::optional<std::string>& module) {
    if (!module) {
        warnOfSignature(name);
    }
}

} // namespace tv::hub

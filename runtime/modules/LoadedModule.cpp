/*
 * Loads modules as shared libraries and unloads them with their scope. A file is opened by its
 * path unless that path is mapped already; then its bytes go through a memory file, whose
 * different path makes the dynamic linker load a second copy. Both ways end in open(), which
 * throws on failure and leaves the cleanup to the destructor. `openedPaths` is shared by all
 * modules and keeps the paths that may still be mapped.
 */
#include "runtime/modules/LoadedModule.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/storage/Files.hpp"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <link.h>
#include <set>
#include <sys/mman.h>
#include <unistd.h>

namespace tv {
namespace {

std::set<std::string> openedPaths;

bool isMapped(const std::string& path) {
    // A result other than 0 ends the walk and becomes the result of dl_iterate_phdr, so 0 means
    // that no library has this path.
    const auto isIt = [](dl_phdr_info* library, std::size_t, void* wanted) {
        return static_cast<int>(*static_cast<const std::string*>(wanted) == library->dlpi_name);
    };
    return dl_iterate_phdr(isIt, const_cast<std::string*>(&path)) != 0;
}

// The dynamic linker dies on a file that is cut short. The section table is a library's end.
bool isWholeLibrary(const std::string& path) {
    // Zeroed, so a file that cannot be read fails the test of the magic bytes.
    ElfW(Ehdr) header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The offset is compared first, because the unsigned subtraction would wrap. A table at 10000
    // with 30 entries of 64 bytes needs a file of at least 11920 bytes.
    return !error && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_shoff > 0 &&
           header.e_shoff <= size &&
           size - header.e_shoff >= std::uintmax_t{header.e_shnum} * header.e_shentsize;
}

} // namespace

LoadedModule::LoadedModule(const std::string& fileName)
    : scope_(std::filesystem::path(fileName).stem()) {}

LoadedModule::~LoadedModule() {
    // Must come before dlclose(): what the scope holds may have its code, destructors included, in
    // the library.
    scope_.clear();
    if (handle_ != nullptr) {
        dlclose(handle_);
        if (isMapped(path_)) {
            logWarning("the module " + scope_.name() + " could not be unloaded");
            return; // Its descriptor stays taken, or the next module would be mistaken for it.
        }
        openedPaths.erase(path_);
    }
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

std::shared_ptr<LoadedModule> LoadedModule::fromFile(const std::string& path) {
    const std::string absolute = std::filesystem::absolute(path);
    if (isMapped(absolute)) {
        // Opening the file again would share the first copy's state.
        return fromBytes(readFile(absolute).value_or(""), path);
    }
    auto module = std::make_shared<LoadedModule>(path);
    module->open(absolute);
    return module;
}

std::shared_ptr<LoadedModule> LoadedModule::fromBytes(std::string_view bytes,
                                                      const std::string& fileName) {
    auto module = std::make_shared<LoadedModule>(fileName);
    const int descriptor = memfd_create("tuvalyn-module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    // Stored before the checks, so that the destructor closes it when they throw.
    module->descriptor_ = descriptor;
    if (descriptor < 0 ||
        write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fcntl(descriptor, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK) != 0) {
        throw std::runtime_error(fileName + ": " + std::strerror(errno));
    }
    // Descriptor 7 gives a path that ends in 7. The number stays taken while the module lives, so
    // no two living modules share a path.
    module->open("/proc/self/fd/" + std::to_string(descriptor));
    return module;
}

int LoadedModule::mappedCount() {
    return static_cast<int>(std::ranges::count_if(openedPaths, isMapped));
}

void LoadedModule::open(const std::string& path) {
    if (!isWholeLibrary(path)) {
        throw std::runtime_error(scope_.name() + " (" + path + ") is missing or broken");
    }
    path_ = path;
    // Static initialisers of the library run inside dlopen(), so the scope has to be set around
    // that call alone.
    detail::setScopeBeingLoaded(&scope_);
    // RTLD_NOW makes a missing symbol fail here and not at its first call. RTLD_LOCAL keeps the
    // module's symbols from being used to resolve those of later modules.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    detail::setScopeBeingLoaded(nullptr);
    if (handle_ == nullptr) {
        throw std::runtime_error(dlerror());
    }
    // Noted before the entry is checked, since the library is mapped even if its version is
    // refused.
    openedPaths.insert(path);
    const auto entry = reinterpret_cast<const ModuleEntry* (*)()>(dlsym(handle_, "tuvalyn_module"));
    entry_ = entry != nullptr ? entry() : nullptr;
    if (entry_ == nullptr || entry_->version != moduleVersion) {
        throw std::runtime_error(scope_.name() + " was not made for this version of the game");
    }
    scope_.resources().add(entry_->files());
    entry_->bindClips(clipLibrary(scope_));
}

} // namespace tv

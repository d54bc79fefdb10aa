#pragma once

#include "runtime/modules/Module.hpp"

namespace tv {

// A module's code in memory, and its scope. Destroy it only between events.
class LoadedModule {
public:
    // Both throw std::runtime_error for a missing, broken or wrong-version module.
    static std::shared_ptr<LoadedModule> fromFile(const std::string& path);
    static std::shared_ptr<LoadedModule> fromBytes(std::string_view bytes,
                                                   const std::string& fileName);
    // How many modules are mapped, as the dynamic linker sees it: a pinned one still counts.
    static int mappedCount();

    explicit LoadedModule(const std::string& fileName);
    ~LoadedModule();

    Scope& scope() { return scope_; }
    Ref<Sprite> makeRoot() const { return entry_->makeRoot(); }

private:
    void open(const std::string& path);

    Scope scope_;
    std::string path_;
    int descriptor_ = -1;
    void* handle_ = nullptr;
    const ModuleEntry* entry_ = nullptr;
};

} // namespace tv

#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/core/Resources.hpp"

#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace tv {

// Owns all that one module, or the app itself, has made: objects, listeners, timers, tweens,
// sounds and caches. It is emptied before the module's code is unmapped.
class Scope {
public:
    explicit Scope(std::string name) : name_(std::move(name)) {}
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // A module's file name without its extension; "hub" for the app.
    const std::string& name() const { return name_; }
    Resources& resources() { return resources_; }

    // This scope's one T, made from the scope on first use and destroyed after all other objects.
    template <class T>
    T& attachment() {
        Ref<Object>& slot = attachments_[typeid(T).name()];
        if (!slot) {
            slot = make<T>(*this);
        }
        return static_cast<T&>(*slot);
    }

    // From here on no listener of this scope is called.
    void silence() { silenced_ = true; }
    bool isSilenced() const { return silenced_; }
    // Destroys every object, held or not. Never call it from the scope's own code.
    void clear();
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class Object;
    friend void detail::adopt(Object&);

    void adopt(Object& object);
    void forget(Object& object) { objects_.erase(&object); }
    void destroyObjects(bool attachmentsToo);

    std::string name_;
    Resources resources_;
    std::map<std::string, Ref<Object>> attachments_;
    std::unordered_map<Object*, std::size_t> objects_; // To their order of making.
    std::size_t made_ = 0;
    bool silenced_ = false;
};

} // namespace tv

#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace tv {

class Object;
class Scope;

namespace detail {

// What handles point at. It holds no code, so a handle may outlive the module of its object.
struct Anchor {
    Object* object = nullptr;
    int strong = 0;
    int handles = 0;
};

void retain(Anchor* anchor, bool strong);
void release(Anchor* anchor, bool strong);
Scope* scopeBeingLoaded();
void setScopeBeingLoaded(Scope* scope);

// Hidden, so every module has a copy of its own, filled in while that module is being loaded.
[[gnu::visibility("hidden")]] inline Scope* const moduleScope = scopeBeingLoaded();

} // namespace detail

Scope& appScope();

// The scope of the module that the calling code is compiled into.
[[gnu::visibility("hidden")]] inline Scope& thisScope() {
    return detail::moduleScope != nullptr ? *detail::moduleScope : appScope();
}

// Anything that can own a listener, a timer or a tween. An object is either a plain member or
// variable, or comes from make(). The latter is destroyed only after the event in which its last
// Ref went, so plain references are safe for the length of any handler.
class Object {
public:
    explicit Object(Scope& scope = thisScope());
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Scope& scope() const { return *scope_; }

    // True once nothing holds the object any more: its listeners, timers and tweens do nothing.
    virtual bool isGone() const { return anchor_->strong == 0; }

protected:
    int holders() const { return anchor_->strong; }

private:
    template <class, bool>
    friend class Handle;
    friend class Scope;

    Scope* scope_;
    detail::Anchor* anchor_;
    bool managed_ = false;
};

// A pointer that turns empty when its object is destroyed, by whatever means.
template <class T, bool Strong>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) {
        if (object != nullptr) {
            anchor_ = static_cast<const Object*>(object)->anchor_;
            detail::retain(anchor_, Strong);
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U, bool OtherStrong>
    Handle(const Handle<U, OtherStrong>& other) requires std::convertible_to<U*, T*>
        : Handle(static_cast<T*>(other.get())) {}
    Handle(const Handle& other) : object_(other.object_), anchor_(other.anchor_) {
        if (anchor_ != nullptr) {
            detail::retain(anchor_, Strong);
        }
    }
    Handle(Handle&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)),
          anchor_(std::exchange(other.anchor_, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(object_, other.object_);
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~Handle() {
        if (anchor_ != nullptr) {
            detail::release(anchor_, Strong);
        }
    }

    T* get() const { return anchor_ != nullptr && anchor_->object != nullptr ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

    // The object, unless it is destroyed or gone.
    T* live() const { return get() != nullptr && !anchor_->object->isGone() ? object_ : nullptr; }

private:
    T* object_ = nullptr;
    detail::Anchor* anchor_ = nullptr;
};

// Keeps its object until the object's module is unloaded.
template <class T>
using Ref = Handle<T, true>;

template <class T>
using Weak = Handle<T, false>;

namespace detail {
void adopt(Object& object);
} // namespace detail

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    detail::adopt(*object);
    return object;
}

// Destroys the objects that nothing holds. Only the event loop calls it, between events.
void collectGarbage();

} // namespace tv

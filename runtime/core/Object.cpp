/*
 * Counts the handles on an object and puts off the destruction of an unheld one until
 * collectGarbage runs. The anchor outlives its object while handles remain; the object's own count
 * on it goes in the destructor.
 */
#include "runtime/core/Object.hpp"

#include "runtime/core/Scope.hpp"

#include <vector>

namespace tv {
namespace {

std::vector<detail::Anchor*> unheld;

} // namespace

void detail::retain(Anchor* anchor, bool strong) {
    ++anchor->handles;
    if (strong) {
        ++anchor->strong;
    }
}

void detail::release(Anchor* anchor, bool strong) {
    if (strong && --anchor->strong == 0 && anchor->object != nullptr) {
        unheld.push_back(anchor); // Takes over this handle's count.
    } else if (--anchor->handles == 0) {
        delete anchor;
    }
}

void detail::adopt(Object& object) {
    object.scope().adopt(object);
}

// The first count stands for the enclosing variable; make() gives it up.
Object::Object(Scope& scope) : scope_(&scope), anchor_(new detail::Anchor{this, 1, 1}) {}

Object::~Object() {
    if (managed_) {
        scope_->forget(*this);
    }
    anchor_->object = nullptr;
    detail::release(anchor_, false);
}

void collectGarbage() {
    while (!unheld.empty()) {
        detail::Anchor* anchor = unheld.back();
        unheld.pop_back();
        // A new Ref may have been taken since the anchor was queued. If it was queued twice, the
        // second pass finds object already null.
        if (anchor->strong == 0) {
            delete anchor->object;
        }
        detail::release(anchor, false);
    }
}

} // namespace tv

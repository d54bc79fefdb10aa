/*
 * Tracks the objects made for one scope and destroys them youngest first, with attachments held
 * back to the end.
 */
#include "runtime/core/Scope.hpp"

#include <algorithm>

namespace tv {

Scope::~Scope() {
    clear();
}

void Scope::adopt(Object& object) {
    object.managed_ = true;
    --object.anchor_->strong;
    objects_[&object] = made_++;
}

void Scope::clear() {
    collectGarbage();
    // A destructor may make further objects.
    while (!objects_.empty()) {
        destroyObjects(false);
        destroyObjects(true);
    }
    attachments_.clear();
}

// The youngest go first, as with local variables.
void Scope::destroyObjects(bool attachmentsToo) {
    // Copied out first, because a destructor takes its object off objects_. The handles are weak,
    // as one deletion may destroy others on the list; get() is then null and delete does nothing.
    std::map<std::size_t, Weak<Object>, std::greater<>> doomed;
    for (const auto& [object, order] : objects_) {
        const auto holdsIt = [wanted = object](const auto& slot) {
            return slot.second.get() == wanted;
        };
        if (attachmentsToo || std::ranges::none_of(attachments_, holdsIt)) {
            doomed.emplace(order, object);
        }
    }
    for (const auto& [order, object] : doomed) {
        delete object.get();
    }
    collectGarbage();
}

} // namespace tv

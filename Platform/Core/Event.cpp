/*
 * Manages an event's listeners so that they can change while a raise is running. Add builds a new
 * list and swaps it in, whereas Remove and Clear flag the shared listeners, which a running raise
 * checks before each call. Flagged and expired entries stay in the list until a later Add leaves
 * them out.
 */
#include "Platform/Core/Event.h"

namespace pw::detail {

void EventBase::Add(std::shared_ptr<Listener> listener, const Mortal* owner, MethodId method) {
    auto next = std::make_shared<Listeners>();
    if (_listeners) {
        for (const auto& present : *_listeners) {
            if (!present->IsListening())
                continue;
            // An empty id marks a plain function, which cannot be compared, so subscribing one
            // twice adds it twice.
            if (method != MethodId{} && present->Owner == owner && present->Method == method)
                return;
            next->push_back(present);
        }
    }
    listener->Owner = owner;
    listener->Life = owner ? owner->Life() : Lifetime();
    listener->Method = method;
    next->push_back(std::move(listener));
    const bool isOneOwner =
        std::ranges::all_of(*next, [owner](const auto& present) { return present->Owner == owner; });
    // Remove need not update this: it leaves the list's entries in place, so the statement about
    // their owner still holds.
    _soleOwner = isOneOwner ? owner : nullptr;
    _listeners = std::move(next);
}

void EventBase::Remove(const Mortal* owner, const MethodId* method) {
    if (!_listeners)
        return;
    for (const auto& listener : *_listeners) {
        if (listener->Owner == owner && (!method || listener->Method == *method))
            listener->IsRemoved = true;
    }
}

void EventBase::Clear() {
    _soleOwner = nullptr;
    if (const auto listeners = std::exchange(_listeners, nullptr)) {
        for (const auto& listener : *listeners)
            listener->IsRemoved = true;
    }
}

bool EventBase::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, &Listener::IsListening);
}

} // namespace pw::detail

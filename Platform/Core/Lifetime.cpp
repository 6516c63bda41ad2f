#include "Platform/Core/Lifetime.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/Task.h"
#include "Platform/Core/TypeName.h"

namespace pw {

void detail::ThrowMissingReference(const std::type_info& type) {
    throw MissingReferenceException("The " + TypeName(type) + " is missing or was destroyed.");
}

Lifetime LifetimeScope::Get() const {
    if (!_lifetime._state) {
        _lifetime._state = std::make_shared<detail::LifetimeState>();
        _lifetime._state->IsOver = _isOver;
    }
    return _lifetime;
}

void LifetimeScope::End() {
    _isOver = true;
    Renew();
}

void LifetimeScope::Renew() {
    const auto state = std::exchange(_lifetime._state, nullptr);
    if (!state)
        return;
    state->IsOver = true;
    for (const auto& weakTask : std::exchange(state->Tasks, {})) {
        if (const auto task = weakTask.lock())
            task->Cancel();
    }
}

} // namespace pw

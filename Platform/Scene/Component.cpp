/*
 * Drives a component's hooks from its flags: each change of state ends in `RunDueHooks`, which
 * compares whether it runs with whether it should.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/Engine.h"

namespace pw {

// Anonymous, because QML has a Component of its own.
static const Qml::Registration s_registration([] { qmlRegisterAnonymousType<Component>("Pellowick", 1); });

Component::~Component() {
    if (_isRunning)
        Engine::StopUpdating(*this);
    if (_object)
        std::erase(_object->_components, this);
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_object)
        RunDueHooks();
}

void Component::Destroy() {
    // Holds a `Ref`, as the component may be gone by the end of the frame.
    Engine::AtEndOfFrame([component = Ref(this)] {
        Component* self = component;
        if (!self)
            return;
        // Disabled first, so that `OnDisabled` comes before `OnDestroyed` and both can still reach
        // the object.
        self->SetEnabled(false);
        self->RunDestroyedHook();
        self->EndLife();
        std::erase(self->_object->_components, self);
        // Tells the destructor that the object's list no longer holds this component.
        self->_object = nullptr;
        Engine::DeleteAtEndOfFrame(*self);
    });
}

// Compares what is with what should be, so a hook may activate, deactivate or destroy its own object.
void Component::RunDueHooks() {
    if (_object->IsActiveInHierarchy() && !std::exchange(_isCreated, true))
        LogExceptions([this] { OnCreated(); });

    const bool shouldRun = _isEnabled && !_isDestroyed && _object->IsActiveInHierarchy();
    // The flag changes before the hook is called, so a hook that leads back here does not run
    // twice.
    if (std::exchange(_isRunning, shouldRun) != shouldRun) {
        if (shouldRun) {
            Engine::StartUpdating(*this);
            LogExceptions([this] { OnEnabled(); });
        } else {
            Engine::StopUpdating(*this);
            LogExceptions([this] { OnDisabled(); });
        }
    }
    if (!_object->IsActiveInHierarchy())
        StopAllRoutines();
}

void Component::RunDestroyedHook() {
    // The flag stays set, which keeps `RunDueHooks` from ever starting the component again.
    if (!std::exchange(_isDestroyed, true) && _isCreated)
        LogExceptions([this] { OnDestroyed(); });
    _routines.End();
}

} // namespace pw

#include "moc_Component.cpp"

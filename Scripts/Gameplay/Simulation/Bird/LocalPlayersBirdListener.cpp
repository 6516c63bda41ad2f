#include "Scripts/Gameplay/Simulation/Bird/LocalPlayersBirdListener.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

void LocalPlayersBirdListener::OnCreated() {
    _bird = Object().GetComponentInParent<SkimmoNetworkBird>();
    if (!_bird)
        throw MissingReferenceException(
            fmt::format("{0} needs the bird on its object or above it.", metaObject()->className()));
    _bird->ControllingPlayerReference.OnValueChanged.Subscribe(this,
                                                               &LocalPlayersBirdListener::OnControllingPlayerChanged);
    // A guest creates the bird before it reads the values that came with the spawn, and hears no change of those.
    _bird->BirdSpawnedEvent.Subscribe(this, &LocalPlayersBirdListener::OnControllingPlayerChanged);
    OnControllingPlayerChanged();
}

void LocalPlayersBirdListener::OnControllingPlayerChanged() {
    if (_bird->IsLocalPlayersBird())
        Hook(*_bird);
    else
        Unhook(*_bird);
}

} // namespace pw

#include "moc_LocalPlayersBirdListener.cpp"

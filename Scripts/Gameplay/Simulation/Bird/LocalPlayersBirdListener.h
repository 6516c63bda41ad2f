#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

class SkimmoNetworkBird;

/// Listens to the bird on its object or above it while the local player controls it, on the host and on a guest, and
/// follows the bird from one controlling player to the next. A derived class says what it listens to.
class LocalPlayersBirdListener : public Component {
    Q_OBJECT

protected:
    void OnCreated() override;

    /// The local player has the bird, perhaps again: subscribing the same method again changes nothing.
    virtual void Hook(SkimmoNetworkBird& bird) = 0;
    /// Someone else has the bird.
    virtual void Unhook(SkimmoNetworkBird& bird) = 0;

private:
    void OnControllingPlayerChanged();

    Ref<SkimmoNetworkBird> _bird;
};

} // namespace pw

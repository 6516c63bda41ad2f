#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Clears a death effect away once it has played.
class SkimmoDeathEvent : public Component {
    Q_OBJECT
    Q_PROPERTY(float lifespan MEMBER Lifespan)

public:
    /// Seconds.
    float Lifespan = 2;

private:
    void OnCreated() override { DestroyAfterLifespan(); }
    Routine DestroyAfterLifespan();
};

} // namespace pw

#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Gives the mixer the player's saved volumes at start-up.
class InitializationMenu : public Component {
    Q_OBJECT

protected:
    void OnStarted() override { ApplyVolumes(); }

private:
    Routine ApplyVolumes();
};

} // namespace pw

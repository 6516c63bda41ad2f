#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Gives each level that the game loads its looks. The simulation builds a level without any.
class LevelDresser : public Component {
    Q_OBJECT

public:
    /// Hangs scenery, terrain and the look of every node on a level made by `BuildHole`. Needs a main camera.
    static void Dress(SceneObject& level);

protected:
    void OnStarted() override;
};

} // namespace pw

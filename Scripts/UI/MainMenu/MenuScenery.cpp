#include "Scripts/UI/MainMenu/MenuScenery.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Scene/WorldObject.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Presentation/Nodes/LevelDresser.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"

namespace pw {

PW_QML_TYPE(MenuScenery)

void MenuScenery::OnStarted() {
    constexpr float Drift = 2.5f, DriftSeconds = 14;
    LevelDresser::Dress(BuildHole(LoadHole(Assets::Path(_hole)), &Object()));
    Tweens::MoveX(&_camera->Object(), Drift, DriftSeconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace pw

#include "moc_MenuScenery.cpp"

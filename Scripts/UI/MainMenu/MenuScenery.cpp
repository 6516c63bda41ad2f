#include "Scripts/UI/MainMenu/MenuScenery.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Render/WorldView.h"
#include "Platform/Scene/WorldObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Gameplay/Presentation/Nodes/LevelDresser.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"

namespace pw {

PW_QML_TYPE(MenuScenery)

MenuScenery::~MenuScenery() {
    WorldView::KeepStillParts(false);
}

void MenuScenery::OnEnabled() {
    // The camera only drifts, and nothing in the lawn moves but the flag, the petals and the clouds.
    WorldView::KeepStillParts(true);
}

void MenuScenery::OnDisabled() {
    WorldView::KeepStillParts(false);
}

void MenuScenery::OnStarted() {
    constexpr float Drift = 2.5f, DriftSeconds = 14;
    LevelDresser::Dress(BuildHole(LoadHole(Assets::Path(_hole)), &Object()));
    SceneObject& camera = _camera->Object();
    Tweens::Value(&camera, 0.f, Drift, DriftSeconds,
                  [&camera, start = camera.LocalPosition(), this](float drift) {
                      // In whole pixels of the screen, so that the still parts' pictures are drawn again only when the
                      // camera has moved by one, a few times a second.
                      const float pixelsPerUnit = Screen::PixelSize().Y / (2 * _camera->OrthographicSize);
                      camera.SetLocalPosition(start + Vec2(std::round(drift * pixelsPerUnit) / pixelsPerUnit, 0));
                  })
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace pw

#include "moc_MenuScenery.cpp"

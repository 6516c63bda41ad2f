/*
 * Dresses the bird in the equipped cosmetics at the start and whenever the account details change,
 * and makes it jump with one full turn on a tap.
 */
#include "Scripts/UI/MainMenu/MenuBird.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(MenuBird)

void MenuBird::OnStarted() {
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &MenuBird::Dress);
    Dress();
}

void MenuBird::Dress() {
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>())
        _skin->SetBirdCosmetics(session->AccountDetails().EquippedBird);
}

void MenuBird::OnSubmit() {
    constexpr float Height = 130, Seconds = 0.7f;
    CustomButton::OnSubmit();
    // The jump is relative to where the bird is, so one begun in mid-air would take that height
    // for the ground.
    if (Tweens::IsTweening(this))
        return;
    SceneObject* bird = &_skin->Object();
    Tweens::NewSequence(this)
        .Append(Tweens::MoveAnchoredY(bird, Height, Seconds / 2).SetRelative().SetEase(Ease::OutQuad))
        .Append(Tweens::MoveAnchoredY(bird, -Height, Seconds / 2).SetRelative().SetEase(Ease::InOutSine))
        .Insert(0, Tweens::Rotate(bird, 360, Seconds).From(0.f).SetEase(Ease::InOutSine));
}

} // namespace pw

#include "moc_MenuBird.cpp"

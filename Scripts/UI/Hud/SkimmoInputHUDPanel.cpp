/*
 * Turns touches on four on-screen buttons into press and release calls on the local player. Each
 * button is bound to a direction; a press goes into a list of held directions and on to the
 * player, and a release passes only if the list still has a press to match it. That list also lets
 * a hidden panel or a changed control setting let go of everything at once.
 */
#include "Scripts/UI/Hud/SkimmoInputHUDPanel.h"

#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Input.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"

namespace pw {

PW_QML_TYPE(SkimmoInputHUDPanel)

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float ScaleSeconds = 0.2f;

} // namespace

void SkimmoInputHUDPanel::OnCreated() {
    SingletonComponent::OnCreated();
    // The base class may have ended this component's life, and then nothing below may bind or
    // subscribe.
    if (!IsAlive())
        return;
    _canvasGroup = &Require<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    SetShowing(false);

    Bind(*_flapLeftButton, ControlDirection::LEFT);
    Bind(*_flapLeftSideButton, ControlDirection::LEFT);
    Bind(*_flapRightButton, ControlDirection::RIGHT);
    Bind(*_flapRightSideButton, ControlDirection::RIGHT);

    SettingsManager::Controls().ValueChangedEvent.Subscribe(this, &SkimmoInputHUDPanel::OnControlsChanged);
    // Applies the present setting by hand, as the subscription only reports changes.
    OnControlsChanged(SettingsManager::Controls());
    MatchScreen::ShowTouchControlsEvent.Subscribe(this, &SkimmoInputHUDPanel::ShowTouchControls);
    MatchScreen::HideTouchControlsEvent.Subscribe(this, &SkimmoInputHUDPanel::HideTouchControls);
}

void SkimmoInputHUDPanel::ShowTouchControls(bool instant) {
    if (_isShowing)
        return;
    // Must come before the fade below: it kills the tweens on the canvas group and would take the
    // new one with it.
    SetShowing(true);

    const bool isTutorialActive = MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive();
    Tweens::Fade(_canvasGroup, 1, instant ? 0 : FadeSeconds);
    for (SceneObject* button : {&_flapLeftButton->Object(), &_flapRightButton->Object()}) {
        if (!isTutorialActive)
            button->SetActive(true);
        // Ends a shrink that is still running from a hide, or two tweens would fight over the
        // scale.
        Tweens::Kill(button);
        if (instant)
            button->SetLocalScale({1, 1});
        else
            Tweens::Scale(button, 1, ScaleSeconds).From(0).SetEase(Ease::OutBack);
    }
}

void SkimmoInputHUDPanel::HideTouchControls(bool instant) {
    if (!_isShowing)
        return;
    // A finger may still be down. Its release goes out now, and when it lifts later it finds no
    // entry and sends nothing.
    ReleaseAll();
    SetShowing(false);

    Tweens::Fade(_canvasGroup, 0, instant ? 0 : FadeSeconds);
    if (instant)
        return;
    for (SceneObject* button : {&_flapLeftButton->Object(), &_flapRightButton->Object()}) {
        Tweens::Kill(button);
        Tweens::Scale(button, 0, ScaleSeconds).SetEase(Ease::InBack);
    }
}

void SkimmoInputHUDPanel::SetShowing(bool isShowing) {
    _isShowing = isShowing;
    _canvasGroup->SetInteractable(isShowing);
    _canvasGroup->SetBlocksRaycasts(isShowing);
    Tweens::Kill(_canvasGroup);
}

bool SkimmoInputHUDPanel::IsFlapLeftPressed() const {
    return _flapLeftButton->IsButtonPressed() || Input::IsHeld(Qt::Key_A) || Input::IsHeld(Qt::Key_Left);
}

bool SkimmoInputHUDPanel::IsFlapRightPressed() const {
    return _flapRightButton->IsButtonPressed() || Input::IsHeld(Qt::Key_D) || Input::IsHeld(Qt::Key_Right);
}

void SkimmoInputHUDPanel::OnControlsChanged(ControlType controls) {
    // A side button that goes away under a finger never hears it lift.
    ReleaseAll();
    for (CustomButton* side : {_flapLeftSideButton, _flapRightSideButton})
        side->Object().SetActive(controls == ControlType::ButtonsAndSides);
}

void SkimmoInputHUDPanel::Bind(CustomButton& button, ControlDirection direction) {
    button.OnPress.Subscribe(this, [this, direction] { OnPress(direction); });
    button.OnRelease.Subscribe(this, [this, direction] { OnRelease(direction); });
}

void SkimmoInputHUDPanel::OnPress(ControlDirection direction) {
    // A press while hidden is not recorded, so its release is dropped too.
    if (!_isShowing)
        return;
    _held.push_back(direction);
    SendInput(direction, true);
}

void SkimmoInputHUDPanel::OnRelease(ControlDirection direction) {
    // Erases one entry only. With the big and the side button both held on the left, the list has
    // LEFT twice; lifting one finger sends one release and leaves the other owed.
    const auto press = std::ranges::find(_held, direction);
    if (press == _held.end())
        return;
    _held.erase(press);
    SendInput(direction, false);
}

void SkimmoInputHUDPanel::ReleaseAll() {
    while (!_held.empty())
        OnRelease(_held.back());
}

void SkimmoInputHUDPanel::SendInput(ControlDirection direction, bool isButtonDown) {
    // Looked up on use, and again whenever the reference is empty, since the panel can exist
    // before the player does.
    if (const auto game = SkimmoNetworkGameManager::Singleton(); game && !_skimmoNetworkPlayer)
        _skimmoNetworkPlayer = game->GetLocalNetworkPlayer();
    if (_skimmoNetworkPlayer)
        _skimmoNetworkPlayer->OnPlayerFlapInput(direction, isButtonDown);
}

} // namespace pw

#include "moc_SkimmoInputHUDPanel.cpp"

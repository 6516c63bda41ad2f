/*
 * Opens and closes the lobby's menu and fits it to the host or a guest. The toggle button and the
 * back key push or pop the panel, and the transition hooks then update the views, the touch
 * controls and the backdrop. Changes of the match's state show or hide the whole screen. A match
 * that starts in the middle of a transition makes the menu wait for its end and then close.
 */
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsMenuManager.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsBaseView.h"
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsTabButton.h"
#include "Scripts/UI/Multiplayer/StandaloneStartUI.h"
#include "Scripts/UI/Screen/MatchBackdrop.h"

namespace pw {

PW_QML_TYPE(LobbyDetailsMenuManager)

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

void LobbyDetailsMenuManager::OnCreated() {
    MenuPanel::OnCreated();
    _toggleActiveButton->OnClick.Subscribe(this, &LobbyDetailsMenuManager::OnToggleActiveButtonClicked);
    _exitButton->OnClick.Subscribe(this, &LobbyDetailsMenuManager::OnExitButtonClicked);
    _startMatchButton->OnClick.Subscribe(this, &LobbyDetailsMenuManager::OnStartMatchClicked);
    FriendlyMatchManager::FriendlyMatchChangedStateEvent.Subscribe(this, &LobbyDetailsMenuManager::OnMatchStateChanged);
}

void LobbyDetailsMenuManager::OnStarted() {
    MenuPanel::OnStarted();
    // The views subscribe to their tab buttons in their own OnStarted, so each has to be active
    // once. There they also put themselves away, except for the one that is selected first.
    for (LobbyDetailsBaseView* view : Object().GetComponentsInChildren<LobbyDetailsBaseView>(true))
        view->Object().SetActive(true);
}

void LobbyDetailsMenuManager::OnDestroyed() {
    // The place on the stack is read before the base class does its own clean-up.
    const bool wasOnTop = !TraceStack().empty() && TraceStack().back() == this;
    MenuPanel::OnDestroyed();
    if (wasOnTop)
        MatchBackdrop::Clear();
}

void LobbyDetailsMenuManager::OnToggleActiveButtonClicked() {
    if (IsActive())
        Pop();
    else
        Push();
}

void LobbyDetailsMenuManager::OnBackButtonPressed() {
    // With something else open, the key is meant for that.
    if (_screen->IsActiveSelf() && (IsActive() || TraceStack().empty()))
        OnToggleActiveButtonClicked();
}

void LobbyDetailsMenuManager::OnMatchStateChanged(FriendlyMatchStateType state) {
    _screen->SetActive(state != FriendlyMatchStateType::Play);
    if (state == FriendlyMatchStateType::Play && IsTransitioning())
        CloseOnceTheStackIsFree();
}

// The start of a match clears the stack, but not while a menu is opening or closing.
Task<> LobbyDetailsMenuManager::CloseOnceTheStackIsFree() {
    while (IsTransitioning())
        co_await NextFrame();
    // If the transition was the menu's own closing, it has left the stack by now and there is
    // nothing to clear.
    if (!IsInStack())
        co_return;
    ClearStackAsync(false);
    MatchBackdrop::Clear();
}

void LobbyDetailsMenuManager::OnPreEnterTransition() {
    MenuPanel::OnPreEnterTransition();
    _openButtonXObject->SetActive(true);
    MatchScreen::HideTouchControlsEvent.Raise(true);
    // The role is read again at each opening, so the views are set up for what this peer is now.
    UpdateView(NetworkManager::Singleton()->IsHost());
}

void LobbyDetailsMenuManager::UpdateView(bool isHost) {
    // Inactive views are included, because this also decides whether their tabs are shown.
    for (LobbyDetailsBaseView* view : Object().GetComponentsInChildren<LobbyDetailsBaseView>(true)) {
        if (isHost)
            view->SetupHostView();
        else
            view->SetupClientView();
        view->UpdateUI();
    }
    _playButtonRootTransform->SetActive(isHost);
    _waitingForHostNote->SetActive(!isHost);
}

Task<> LobbyDetailsMenuManager::EnterTransition() {
    // The fade and the backdrop run side by side, and the transition ends when both are done.
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 1, FadeSeconds).AsTask(), MatchBackdrop::Show(GetCanvas()));
}

void LobbyDetailsMenuManager::OnPostEnterTransition() {
    MenuPanel::OnPostEnterTransition();
    // A menu without tab buttons selects nothing.
    if (auto* firstTab = _tabsParentTransform->GetComponentInChildren<LobbyDetailsTabButton>())
        firstTab->Select();
}

void LobbyDetailsMenuManager::OnPreExitTransition() {
    // A panel that exits but stays in the stack is only covered by another one. The menu still
    // counts as open, so the mark stays and the touch controls stay hidden.
    if (IsInStack())
        return;
    _openButtonXObject->SetActive(false);
    // A match shows the controls when it is ready for them.
    if (_screen->IsActiveSelf())
        MatchScreen::ShowTouchControlsEvent.Raise(true);
}

Task<> LobbyDetailsMenuManager::ExitTransition() {
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 0, FadeSeconds).AsTask(), MatchBackdrop::Hide(FadeSeconds));
}

void LobbyDetailsMenuManager::OnExitButtonClicked() {
    Instantiate(_exitMatchDialogPopup);
}

void LobbyDetailsMenuManager::OnStartMatchClicked() {
    RequestMatchStart(_startButtonClickAudioClip);
}

} // namespace pw

#include "moc_LobbyDetailsMenuManager.cpp"

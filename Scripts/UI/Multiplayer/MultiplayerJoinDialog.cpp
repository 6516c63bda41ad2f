/*
 * Takes a lobby code and tries to join the relay server with it, locking the dialog while the
 * attempt runs. The button and the enter key share one path, which reads the field and starts a
 * coroutine. A failed attempt shows an error popup and leaves the dialog open for another try.
 * This dialog raises the dimmer on entering and hides it again on leaving.
 */
#include "Scripts/UI/Multiplayer/MultiplayerJoinDialog.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(MultiplayerJoinDialog)

void MultiplayerJoinDialog::OnStarted() {
    MenuPanel::OnStarted();
    _joinButton->OnClick.Subscribe(this, &MultiplayerJoinDialog::OnJoinButtonClicked);
    // Not through the field's set-up, whose callback would miss the enter key after a corrected code.
    _inputField->InputField().Submitted.Subscribe(this, &MultiplayerJoinDialog::OnJoinButtonClicked);
}

Task<> MultiplayerJoinDialog::EnterTransition() {
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 1, 0.3f).AsTask(),
                   OverlayBackground::Instance()->ShowBackground(GetCanvas()));
}

Task<> MultiplayerJoinDialog::ExitTransition() {
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 0, 0.2f).AsTask(), OverlayBackground::Instance()->Hide());
}

void MultiplayerJoinDialog::OnPostEnterTransition() {
    MenuPanel::OnPostEnterTransition();
    _inputField->InputField().Select();
}

void MultiplayerJoinDialog::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    // An exit can also come from being covered, in which case the dialog is still in the stack and
    // is needed again.
    if (!IsInStack())
        Object().Destroy();
}

void MultiplayerJoinDialog::OnJoinButtonClicked() {
    OnInputFieldSubmit(_inputField->InputText());
}

Task<> MultiplayerJoinDialog::OnInputFieldSubmit(std::string joinCode) {
    // Enter and button can both fire for one code; the flag lets the first through and drops the
    // second until the attempt ends.
    if (_isConnecting || joinCode.empty())
        co_return;
    SetConnecting(true);
    try {
        const Task<> joining = ClientSessionManager::Singleton()->JoinRelayServer(joinCode);
        // Awaited inside the `try`, so that a failure during the join is caught here as well as
        // one at its start.
        co_await joining;
    } catch (const std::exception&) {
        using namespace LocalizedErrorStrings;
        DialogPopup::GenericOkPreset().WithLocalizedText(ERROR_DIALOG_GENERIC_HEADER, ERROR_INVALID_LOBBY_CODE).Show();
    }
    // Reached after success and failure alike, otherwise the dialog would stay locked.
    SetConnecting(false);
}

void MultiplayerJoinDialog::SetConnecting(bool isConnecting) {
    _isConnecting = isConnecting;
    _busyIndicator->SetActive(isConnecting);
    // The dialog may have stopped being the active menu during the join, and must then not take
    // input again.
    GetCanvasGroup().SetInteractable(!isConnecting && IsActive());
}

} // namespace pw

#include "moc_MultiplayerJoinDialog.cpp"

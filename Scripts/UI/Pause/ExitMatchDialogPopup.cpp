/*
 * Asks for confirmation before leaving a match and, on yes, requests the disconnect of the local
 * client. The dialog pushes itself as soon as no menu transition is running, and destroys itself
 * once it has left the stack.
 */
#include "Scripts/UI/Pause/ExitMatchDialogPopup.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(ExitMatchDialogPopup)

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

void ExitMatchDialogPopup::OnStarted() {
    MenuPanel::OnStarted();
    _yesButton->OnClick.Subscribe(this, &ExitMatchDialogPopup::RequestDisconnect);
    _noButton->OnClick.Subscribe(this, [this] { Pop(); });
    PushWhenTheStackIsFree();
}

Routine ExitMatchDialogPopup::PushWhenTheStackIsFree() {
    // The stack drops a push made while it is busy, so this checks again each frame until it is
    // free.
    while (IsTransitioning())
        co_await NextFrame();
    Push();
}

// Does not close the dialog; it only sends the request, and does nothing if there is no game.
void ExitMatchDialogPopup::RequestDisconnect() {
    const std::optional<std::string> reason = "ClientRequestedDisconnected";
    if (const auto game = SkimmoNetworkGameManager::Singleton())
        game->RequestDisconnectClientRpc(NetworkManager::Singleton()->LocalClientId(), reason);
}

Task<> ExitMatchDialogPopup::EnterTransition() {
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 1, FadeSeconds).AsTask(),
                   OverlayBackground::Instance()->ShowBackground(GetCanvas()));
}

Task<> ExitMatchDialogPopup::ExitTransition() {
    // The dimmer goes only if no menu is left in the stack to use it. It is not awaited, but takes
    // the same 0.3 s as the fade.
    if (TraceStack().empty())
        OverlayBackground::Instance()->Hide(FadeSeconds);
    return Tweens::Fade(&GetCanvasGroup(), 0, FadeSeconds).AsTask();
}

void ExitMatchDialogPopup::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    if (!IsInStack())
        Object().Destroy();
}

} // namespace pw

#include "moc_ExitMatchDialogPopup.cpp"

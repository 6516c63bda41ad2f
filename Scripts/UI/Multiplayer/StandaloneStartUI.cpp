/*
 * Sends a start request from the host's button and hides that button while a match is in play.
 */
#include "Scripts/UI/Multiplayer/StandaloneStartUI.h"

#include "Platform/Audio/AudioSource.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"

namespace pw {

PW_QML_TYPE(StandaloneStartUI)

void RequestMatchStart(const AudioClip& clickSound) {
    if (clickSound.IsSet())
        AudioSource::PlayDetached(clickSound);
    // With no lobby, or on a client, the press has no effect beyond the sound.
    if (const auto lobby = FriendlyMatchManager::Singleton(); lobby && lobby->IsHost())
        lobby->StartFriendlyMatchRpc();
}

void StandaloneStartUI::OnCreated() {
    _startMatchButton->OnClick.Subscribe(this, &StandaloneStartUI::StartMatchButtonOnOnClick);
    FriendlyMatchManager::FriendlyMatchChangedStateEvent.Subscribe(this,
                                                                   &StandaloneStartUI::OnFriendlyMatchChangedState);
}

void StandaloneStartUI::OnFriendlyMatchChangedState(FriendlyMatchStateType state) {
    // Each state other than `Play` shows the button again, so this handler must still be reached
    // while the object is inactive.
    Object().SetActive(state != FriendlyMatchStateType::Play);
}

} // namespace pw

#include "moc_StandaloneStartUI.cpp"

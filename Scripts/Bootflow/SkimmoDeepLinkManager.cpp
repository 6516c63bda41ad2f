/*
 * Turns app links into lobby joins. A link arrives when it is opened or through a check that the
 * home state asks for, and both ways lead to OnDeepLinkActivated. There the game singleton and
 * _isAtHome decide whether to leave a match, to join, or to do nothing. A link that was not
 * followed stays out of _processedDeepLinks, so a later check can pick it up.
 */
#include "Scripts/Bootflow/SkimmoDeepLinkManager.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Services/Device/AppLinks.h"
#include "Scripts/Bootflow/SkimmoHome_State.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/Multiplayer/LobbyLink.h"

namespace pw {

PW_QML_TYPE(SkimmoDeepLinkManager)

namespace {

/// Empty for a link that is malformed or names no lobby.
std::string ReadLobbyCode(const std::string& url) {
    try {
        const LobbyLink link = LobbyLink::Parse(url);
        Log::Info("Processing DeepLink: {0}. Language:{1}, LobbyCode:{2}", LobbyLink::QueryOf(url), link.Language,
                  link.LobbyCode);
        return link.LobbyCode;
    } catch (const ArgumentException& error) {
        Log::Exception(error);
        return {};
    }
}

} // namespace

void SkimmoDeepLinkManager::OnEnabled() {
    AppLinks::LinkOpened.Subscribe(this, &SkimmoDeepLinkManager::OnLinkOpened);
    SkimmoHome_State::DeepLinkCheckRequested.Subscribe(this, &SkimmoDeepLinkManager::CheckForDeepLink);
    _homeState->EnterStateEvent.Subscribe(this, [this] { _isAtHome = true; });
    _homeState->ExitStateEvent.Subscribe(this, [this] { _isAtHome = false; });
}

void SkimmoDeepLinkManager::OnDisabled() {
    AppLinks::LinkOpened.Unsubscribe(this);
    SkimmoHome_State::DeepLinkCheckRequested.Unsubscribe(this);
}

void SkimmoDeepLinkManager::CheckForDeepLink() {
    const std::string& link = AppLinks::Current();
    // The current link can still be the one that was followed last, and the set keeps repeated
    // checks from joining its lobby again.
    if (!link.empty() && !_processedDeepLinks.contains(link))
        OnDeepLinkActivated(link);
}

void SkimmoDeepLinkManager::OnLinkOpened(const std::string& link) {
    // A link that the player opens again asks again, also for a lobby that was joined through it before.
    _processedDeepLinks.erase(link);
    OnDeepLinkActivated(link);
}

void SkimmoDeepLinkManager::OnDeepLinkActivated(const std::string& deepLinkUrl) {
    const std::string lobbyCode = ReadLobbyCode(deepLinkUrl);
    if (lobbyCode.empty())
        return;

    // As long as a game exists no join is started, not even at home.
    if (const auto game = SkimmoNetworkGameManager::Singleton()) {
        // The game's scene also stands for a moment before and after its connection.
        if (game->IsSpawned() && !_isAtHome) {
            // It has to be this very reason, because the home state compares against it and then
            // shows no disconnect dialog. The link is not marked here, so the check after the
            // return home can follow it.
            const std::optional<std::string> reason = SkimmoHome_State::ClientRequestedDisconnectReason;
            game->RequestDisconnectClientRpc(NetworkManager::Singleton()->LocalClientId(), reason);
        }
    } else if (_isAtHome) {
        // Marked before the join begins, so a check during the join does not start a second one. A
        // failed join stays marked until the link is opened again.
        _processedDeepLinks.insert(deepLinkUrl);
        JoinRelayViaDeepLinkAsync(lobbyCode);
    }
}

// The caller does not await this task, and its own string is gone once the join suspends, so the
// code is taken by value.
Task<> SkimmoDeepLinkManager::JoinRelayViaDeepLinkAsync(std::string joinCode) {
    try {
        const Task<> joining = ClientSessionManager::Singleton()->JoinRelayServer(joinCode);
        co_await joining;
    } catch (const std::exception& error) {
        // With no one awaiting the task, this dialog is how the player learns of the failure.
        DialogPopup::ExceptionPreset().WithException(error, "Failed to join lobby with code '" + joinCode + "'").Show();
    }
}

} // namespace pw

#include "moc_SkimmoDeepLinkManager.cpp"

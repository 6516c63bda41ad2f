/*
 * Gives developers direct ways into a session. The loader lays its templates over the main menu
 * and over a match, and the panels' buttons hand their current values to the session manager.
 * Edits in the input fields are copied into the panels' members, so a press on a button uses the
 * last value accepted. The node for the relay code works the other way round and follows the match
 * details as they change.
 */
#include "Scripts/UI/Multiplayer/Development/ConnectPanels.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Services/Device/Sharing.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Framework/Session/MatchDetailsHelper.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"

namespace pw {

PW_QML_TYPE(ConnectPanelsLoader)
PW_QML_TYPE(LANConnectPanel)
PW_QML_TYPE(MatchConnectPanel)
PW_QML_TYPE(RelayConnectPanel)
PW_QML_TYPE(RelayCodeNode)
PW_QML_TYPE(ExitGameNode)

void ConnectPanelsLoader::OnStarted() {
    if (!LaunchOptions::Current.ConnectPanels)
        return;
    Scenes::ActiveSceneChanged.Subscribe(this, [this] {
        if (Scenes::Active().Name() == MainMenuManager::SceneName)
            Instantiate(_homeTemplate);
    });
    NetworkManager::Singleton()->ClientConnectedEvent.Subscribe(this, [this](ClientId clientId) {
        // The event carries the id of whichever client connected. Without this check, another
        // client's connection would add a further copy of the panel.
        if (clientId == NetworkManager::Singleton()->LocalClientId())
            Instantiate(_matchTemplate);
    });
}

void LANConnectPanel::OnCreated() {
    TarvoUIPanel::OnCreated();
    // Must come before the placeholder is filled, which would otherwise show the initial 0.
    Port = ClientSessionManager::GamePort();
    _ipPlaceholder->SetText(IPAddress);
    _portPlaceholder->SetText(std::to_string(Port));
    IPInputField->ValueChanged.Subscribe(this, &LANConnectPanel::OnIPChanged);
    PortInputField->ValueChanged.Subscribe(this, &LANConnectPanel::OnPortChanged);
}

void LANConnectPanel::OnPortChanged(const std::string& port) {
    // The conversion yields 0 for text that is no number or does not fit 16 bits, so "70000",
    // "abc", "0" and an emptied field all leave the last good port in place.
    if (const std::uint16_t number = QString::fromStdString(port).toUShort(); number != 0)
        Port = number;
    else
        Log::Warning("'{0}' is no port; keeping {1}.", port, Port);
}

void LANConnectPanel::OnServerPressed() {
    Connect(NetworkConnectType::Standalone, "Start a server pressed!");
}

void LANConnectPanel::OnHostPressed() {
    Connect(NetworkConnectType::Host, "Host a match pressed!");
}

void LANConnectPanel::OnJoinPressed() {
    Connect(NetworkConnectType::Client, "Join a match ressed!");
}

void LANConnectPanel::Connect(NetworkConnectType connectionType, std::string_view logText) {
    Log::Info("{0} IP:{1} Port:{2}", logText, IPAddress, Port);
    ClientSessionManager::Singleton()->ConnectLAN(connectionType, IPAddress, Port, Json::object());
}

void MatchConnectPanel::OnFindMatchPressed() {
    Log::Info("Find Match Pressed!");
    ClientSessionManager::Singleton()->JoinMatchedPlayAsync(DefaultMatchConfig);
}

void RelayConnectPanel::OnCreated() {
    // Submitting the field joins with the submitted text itself, whereas the join button uses the
    // stored code, which is the default until the field changes.
    JoinCodeInputField->Submitted.Subscribe(this, &RelayConnectPanel::JoinGame);
    JoinCodeInputField->ValueChanged.Subscribe(this, &RelayConnectPanel::OnJoinCodeChanged);
    TarvoUIPanel::OnCreated();
}

void RelayConnectPanel::OnHostPressed() {
    Log::Info("Host Relay pressed!");
    ClientSessionManager::Singleton()->HostRelayServer(Json::object());
}

void RelayConnectPanel::OnJoinPressed() {
    Log::Info("Join Relay pressed:{0}", JoinCode);
    JoinGame(JoinCode);
}

void RelayConnectPanel::JoinGame(const std::string& joinCode) {
    ClientSessionManager::Singleton()->JoinRelayServer(joinCode);
}

void RelayCodeNode::OnEnabled() {
    SessionManager::MatchDetailsUpdatedEvent.Subscribe(this, &RelayCodeNode::OnMatchDetailsUpdated);
}

void RelayCodeNode::OnDisabled() {
    SessionManager::MatchDetailsUpdatedEvent.Unsubscribe(this);
}

// Also called once at start, so that a code which was there before the first event is shown too.
// An empty code hides the whole item.
void RelayCodeNode::OnMatchDetailsUpdated() {
    const std::string code = MatchDetailsHelper::RelayCode();
    _relayJoinCode->SetActive(!code.empty());
    _relayJoinCodeText->SetText(code);
}

void RelayCodeNode::CopyToClipboard() {
    Sharing::CopyToClipboard(MatchDetailsHelper::RelayCode());
}

void ExitGameNode::OnExitPressed() {
    // There may be no game manager, in which case the press does nothing.
    if (const auto game = NetworkGameManager::Singleton())
        game->ExitGame();
}

} // namespace pw

#include "moc_ConnectPanels.cpp"

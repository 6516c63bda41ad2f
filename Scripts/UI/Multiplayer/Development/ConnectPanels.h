#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"
#include "Scripts/Framework/Session/SessionConfigData.h"

// Bare ways into a session, for developers. A session that starts here has no match details of its own, and the panels
// report nothing: the log does.
namespace pw {

enum class NetworkConnectType;

/// With `--connect-panels`, lays one template over the main menu and another over every match.
class ConnectPanelsLoader : public Component {
    Q_OBJECT
    Q_PROPERTY(QString homeTemplate MEMBER _homeTemplate REQUIRED)
    Q_PROPERTY(QString matchTemplate MEMBER _matchTemplate REQUIRED)

protected:
    void OnStarted() override;

private:
    Template _homeTemplate, _matchTemplate;
};

class LANConnectPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::InputField* ipInputField MEMBER IPInputField REQUIRED)
    Q_PROPERTY(pw::InputField* portInputField MEMBER PortInputField REQUIRED)
    Q_PROPERTY(pw::Label* ipPlaceholder MEMBER _ipPlaceholder REQUIRED)
    Q_PROPERTY(pw::Label* portPlaceholder MEMBER _portPlaceholder REQUIRED)

public:
    Ref<InputField> IPInputField, PortInputField;
    std::string IPAddress = "127.0.0.1";
    /// Starts as the game's port.
    std::uint16_t Port = 0;

    Q_INVOKABLE void OnServerPressed();
    Q_INVOKABLE void OnHostPressed();
    Q_INVOKABLE void OnJoinPressed();

protected:
    void OnCreated() override;

private:
    void OnIPChanged(const std::string& ipAddress) { IPAddress = ipAddress; }
    /// Ignores whatever is not a number from 1 to 65535.
    void OnPortChanged(const std::string& port);
    void Connect(NetworkConnectType connectionType, std::string_view logText);

    Ref<Label> _ipPlaceholder, _portPlaceholder;
};

class MatchConnectPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::MatchPlayConfigData* defaultMatchConfig MEMBER DefaultMatchConfig REQUIRED)

public:
    Ref<MatchPlayConfigData> DefaultMatchConfig;

    Q_INVOKABLE void OnFindMatchPressed();
};

class RelayConnectPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::InputField* joinCodeInputField MEMBER JoinCodeInputField REQUIRED)

public:
    Ref<InputField> JoinCodeInputField;
    std::string JoinCode = "ABC123";

    Q_INVOKABLE void OnHostPressed();
    Q_INVOKABLE void OnJoinPressed();
    void JoinGame(const std::string& joinCode);

protected:
    void OnCreated() override;

private:
    void OnJoinCodeChanged(const std::string& code) { JoinCode = code; }
};

/// Shows the match's relay code, if it has one.
class RelayCodeNode : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* relayJoinCode MEMBER _relayJoinCode REQUIRED)
    Q_PROPERTY(pw::Label* relayJoinCodeText MEMBER _relayJoinCodeText REQUIRED)

public:
    Q_INVOKABLE void CopyToClipboard();

protected:
    void OnCreated() override { _relayJoinCode->SetActive(false); }
    void OnEnabled() override;
    void OnStarted() override { OnMatchDetailsUpdated(); }
    void OnDisabled() override;

private:
    void OnMatchDetailsUpdated();

    Ref<RectItem> _relayJoinCode;
    Ref<Label> _relayJoinCodeText;
};

class ExitGameNode : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void OnExitPressed();
};

} // namespace pw

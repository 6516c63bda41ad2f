#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// What one of the lobby's tabs shows. One view at a time is active.
class LobbyDetailsBaseView : public Component {
    Q_OBJECT
    Q_PROPERTY(bool firstSelected MEMBER _firstSelected)
    Q_PROPERTY(pw::CustomButton* tabButton MEMBER _tabButton)
    Q_PROPERTY(ShowCondition showCondition MEMBER _showCondition)

public:
    /// Who is offered the tab.
    enum class ShowCondition { None = 0, Host = 1, Client = 2, Both = Host | Client };
    Q_ENUM(ShowCondition)

    bool IsHost() const { return _isHost; }

    // Each time that the menu enters, it calls one of the two set-ups and then `UpdateUI`.
    virtual void SetupHostView() { UpdateTabVisibility(true); }
    virtual void SetupClientView() { UpdateTabVisibility(false); }
    virtual void UpdateUI() {}

protected:
    void OnStarted() override;

private:
    void OnTabButtonClicked();
    void UpdateTabVisibility(bool isHost);

    bool _firstSelected = false;
    Ref<CustomButton> _tabButton;
    ShowCondition _showCondition = ShowCondition::Both;
    bool _isHost = false;
};

} // namespace pw

/*
 * Keeps one lobby view active at a time, through a reference that all the views share. A click on
 * a tab deactivates the old view before it activates the new one, and at the start each view but
 * the first selected puts itself away.
 */
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsBaseView.h"

namespace pw {

PW_QML_BASE(LobbyDetailsBaseView)

namespace {

Ref<LobbyDetailsBaseView> s_currentBaseView;

} // namespace

void LobbyDetailsBaseView::OnStarted() {
    _tabButton->OnClick.Subscribe(this, &LobbyDetailsBaseView::OnTabButtonClicked);
    if (_firstSelected && !s_currentBaseView)
        OnTabButtonClicked();
    else
        Object().SetActive(false);
}

void LobbyDetailsBaseView::OnTabButtonClicked() {
    if (s_currentBaseView.Get() == this)
        return;
    if (s_currentBaseView)
        s_currentBaseView->Object().SetActive(false);
    s_currentBaseView = this;
    Object().SetActive(true);
}

void LobbyDetailsBaseView::UpdateTabVisibility(bool isHost) {
    _isHost = isHost;
    const ShowCondition role = isHost ? ShowCondition::Host : ShowCondition::Client;
    // A condition of None matches neither role, so that tab stays hidden for everyone.
    _tabButton->Object().SetActive(_showCondition == role || _showCondition == ShowCondition::Both);
}

} // namespace pw

#include "moc_LobbyDetailsBaseView.cpp"

/*
 * Shows the player's name and an online mark, both read afresh from the client session when an
 * event reports a change. Without a session the name is empty and the mark is hidden.
 */
#include "Scripts/UI/MainMenu/SkimmoHomeHeaderPanel.h"

#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(HomeHeaderPanel)
PW_QML_TYPE(SkimmoHomeHeaderPanel)

namespace {

Ref<SkimmoClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
}

} // namespace

void SkimmoHomeHeaderPanel::ShowPanel(Callback onShowEvent) {
    HomeHeaderPanel::ShowPanel(std::move(onShowEvent));
    ShowWhetherOnline();
}

void SkimmoHomeHeaderPanel::OnStarted() {
    // The base class calls the virtual `OnAccountDetailsChanged`, so the name is filled in here,
    // before any event.
    HomeHeaderPanel::OnStarted();
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &SkimmoHomeHeaderPanel::OnAccountDetailsChanged);
    if (const auto session = Session())
        session->SessionStatusChangedEvent.Subscribe(this, &SkimmoHomeHeaderPanel::ShowWhetherOnline);
    // Sets the online mark for the first time as well.
    ShowPanel();
}

void SkimmoHomeHeaderPanel::OnAccountDetailsChanged() {
    PlayerIDText->SetText(Session() ? Session()->AccountDetails().PlayerName : "");
}

void SkimmoHomeHeaderPanel::ShowWhetherOnline() {
    IsOnlineImage->SetActive(Session() && Session()->IsAuthenticated());
}

} // namespace pw

#include "moc_SkimmoHomeHeaderPanel.cpp"

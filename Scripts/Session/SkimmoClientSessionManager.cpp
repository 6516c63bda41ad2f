#include "Scripts/Session/SkimmoClientSessionManager.h"

#include <QUuid>

namespace pw {

PW_QML_TYPE(SkimmoClientSessionManager)

void SkimmoClientSessionManager::OnCreated() {
    ClientSessionManager::OnCreated();
    if (!IsAlive())
        return;
    _accountId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    SetMatchDetails({});
}

void SkimmoClientSessionManager::OnEnabled() {
    ClientSessionManager::OnEnabled();
    MatchDetailsUpdatedEvent.Subscribe(this, &SkimmoClientSessionManager::OnMatchDetailsUpdated);
}

void SkimmoClientSessionManager::OnDisabled() {
    ClientSessionManager::OnDisabled();
    MatchDetailsUpdatedEvent.Unsubscribe(this, &SkimmoClientSessionManager::OnMatchDetailsUpdated);
}

std::string SkimmoClientSessionManager::GetAccountId() const {
    return _accountId;
}

int SkimmoClientSessionManager::GetTotalStars() const {
    return 0;
}

SkimmoBirdDetails SkimmoClientSessionManager::GetBirdDetails() const {
    return {*Bird::DefaultBird.Name, GetTotalStars(), 1, Bird::DefaultBird};
}

} // namespace pw

#include "moc_SkimmoClientSessionManager.cpp"

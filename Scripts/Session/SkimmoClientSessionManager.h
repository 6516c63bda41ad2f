#pragma once

#include "Scripts/DataManagement/Birds/SkimmoBirdDetails.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"

namespace pw {

/// The game's session. There is one, from start-up until the app ends.
///
/// The bodies are split by duty: `.Match` holds what a match needs of it.
class SkimmoClientSessionManager : public ClientSessionManager {
    Q_OBJECT

public:
    static Ref<SkimmoClientSessionManager> Singleton() {
        return SessionManager::Singleton<SkimmoClientSessionManager>();
    }

    /// Raised by every set, also of the same details.
    Event<const SkimmoMatchDetails&> SkimmoMatchDetailsChangedEvent;

    /// Follows the match-details payload. The server notes its choice of course and hole here, in place.
    SkimmoMatchDetails& MatchDetails() { return _matchDetails; }
    void SetMatchDetails(SkimmoMatchDetails details);

    /// By which a host recognises this player when they come back.
    std::string GetAccountId() const;
    /// The stars that unlock courses.
    int GetTotalStars() const;
    /// What the other players get to see.
    SkimmoBirdDetails GetBirdDetails() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The start-up steps decide when to authenticate.
    void OnServicesInitialized(bool /*success*/) override {}
    Json GetConnectionPayload() override;

private:
    void OnMatchDetailsUpdated();

    SkimmoMatchDetails _matchDetails;
    std::string _accountId;
};

} // namespace pw

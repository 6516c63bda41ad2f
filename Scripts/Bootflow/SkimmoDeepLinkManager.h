#pragma once

#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

#include <set>

namespace pw {

/// Joins the lobby that a link names, once each time the link is opened. Only home can follow a connection, so a link
/// ends a running match first, and one that arrives at any other time waits.
class SkimmoDeepLinkManager : public SingletonComponent<SkimmoDeepLinkManager> {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* homeState MEMBER _homeState REQUIRED)

public:
    /// Acts on the latest link, if it is still waiting.
    void CheckForDeepLink();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLinkOpened(const std::string& link);
    void OnDeepLinkActivated(const std::string& deepLinkUrl);
    Task<> JoinRelayViaDeepLinkAsync(std::string joinCode);

    Ref<FSM_State> _homeState;
    bool _isAtHome = false;
    /// Links that were followed since they were last opened.
    std::set<std::string> _processedDeepLinks;
};

} // namespace pw

#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// A start-up state, which is entered only in the scene that it names.
class Init_BaseState : public FSM_State, public IFSMStateRequireScene {
    Q_OBJECT
    Q_PROPERTY(QString requiredScene MEMBER RequiredScene REQUIRED)

public:
    String RequiredScene;

    std::string RequiredSceneName() const override { return RequiredScene; }
    void SetRequiredSceneName(std::string sceneName) override { RequiredScene = std::move(sceneName); }
};

/// Creates the session, and moves on at its first change of status, whether for better or worse.
class ClientInit_State : public Init_BaseState {
    Q_OBJECT
    Q_PROPERTY(QString dataManagerTemplate MEMBER DataManagerTemplate)
    Q_PROPERTY(QString servicesClientSessionManagerTemplate MEMBER ServicesClientSessionManagerTemplate)
    Q_PROPERTY(QString brainCloudClientSessionManagerTemplate MEMBER BrainCloudClientSessionManagerTemplate)
    Q_PROPERTY(ClientManagerType managerType MEMBER ManagerType)
    Q_PROPERTY(LaunchModeType launchMode MEMBER LaunchMode)
    Q_PROPERTY(pw::FSM_State* homeState MEMBER HomeState REQUIRED)
    Q_PROPERTY(pw::FSM_State* sandboxState MEMBER SandboxState)

public:
    enum class ClientManagerType { Services, BrainCloud };
    Q_ENUM(ClientManagerType)
    enum class LaunchModeType { Standard, Sandbox };
    Q_ENUM(LaunchModeType)

    Template DataManagerTemplate;
    Template ServicesClientSessionManagerTemplate;
    Template BrainCloudClientSessionManagerTemplate;
    ClientManagerType ManagerType = ClientManagerType::BrainCloud;
    LaunchModeType LaunchMode = LaunchModeType::Standard;
    Ref<FSM_State> HomeState;
    Ref<FSM_State> SandboxState;

    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnSessionStatusChanged();
};

/// Where a server without a player would start. It creates no session, so nothing calls `OnConnectReady` yet.
class DedicatedInit_State : public Init_BaseState {
    Q_OBJECT
    Q_PROPERTY(QString standaloneSessionManagerTemplate MEMBER StandaloneSessionManagerTemplate)
    Q_PROPERTY(QString dedicatedSessionManagerTemplate MEMBER DedicatedSessionManagerTemplate)
    Q_PROPERTY(pw::FSM_State* connectState MEMBER ConnectState REQUIRED)

public:
    Template StandaloneSessionManagerTemplate;
    Template DedicatedSessionManagerTemplate;
    Ref<FSM_State> ConnectState;

    void OnConnectReady(bool success);
};

} // namespace pw

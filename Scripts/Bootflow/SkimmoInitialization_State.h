#pragma once

#include "Scripts/Bootflow/IBootFlowInitializationStep.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

#include <chrono>

namespace pw {

class TutorialData;

/// Runs the boot steps one after another, logging and timing each, and then moves on. A step that fails is logged.
class SkimmoInitialization_State : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* homeState MEMBER _homeState REQUIRED)
    Q_PROPERTY(pw::FSM_State* connectState MEMBER _connectState)
    /// The key of the tutorial that a new player gets in place of the home state. It needs the connect state.
    Q_PROPERTY(QString welcomeTutorialData MEMBER _welcomeTutorialData)
    Q_PROPERTY(QQmlListProperty<pw::IBootFlowInitializationStep> initializationSteps READ InitializationSteps)

public:
    /// "999ms", and from there on "1.00s", with digits grouped as in "1,000.00s".
    static std::string FormatDuration(std::chrono::duration<double> elapsed);

    void OnEnterState() override;

private:
    QQmlListProperty<IBootFlowInitializationStep> InitializationSteps() { return _initializationSteps.Property(this); }

    Task<> PerformAsyncInitialization();
    Task<> RunStep(Ref<IBootFlowInitializationStep> step, std::string prefix);
    void OnLogReceived(const LogEntry& entry) { _capturedLogs += entry.Message + '\n'; }
    Task<> OnInitializationComplete();
    /// None if the player does not need it.
    TutorialData* FindWelcomeTutorial() const;
    Task<> PlayWelcomeTutorial(Ref<TutorialData> tutorial);
    void OnConnectReady(bool success);

    Ref<FSM_State> _homeState;
    Ref<FSM_State> _connectState;
    String _welcomeTutorialData;
    RefList<IBootFlowInitializationStep> _initializationSteps;
    std::string _capturedLogs;
};

} // namespace pw

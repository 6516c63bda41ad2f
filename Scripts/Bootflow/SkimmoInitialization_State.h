#pragma once

#include "Scripts/Bootflow/IBootFlowInitializationStep.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

#include <chrono>

namespace pw {

/// Runs the boot steps one after another, logging and timing each, and then moves on. A step that fails is logged.
class SkimmoInitialization_State : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* homeState MEMBER _homeState REQUIRED)
    Q_PROPERTY(QQmlListProperty<pw::IBootFlowInitializationStep> initializationSteps READ InitializationSteps)

public:
    /// "999ms", and from there on "1.00s".
    static std::string FormatDuration(std::chrono::duration<double> elapsed);

    void OnEnterState() override;

private:
    QQmlListProperty<IBootFlowInitializationStep> InitializationSteps() { return _initializationSteps.Property(this); }

    Task<> PerformAsyncInitialization();
    Task<> RunStep(Ref<IBootFlowInitializationStep> step, std::string prefix);
    void OnLogReceived(const LogEntry& entry) { _capturedLogs += entry.Message + '\n'; }
    Task<> OnInitializationComplete();

    Ref<FSM_State> _homeState;
    RefList<IBootFlowInitializationStep> _initializationSteps;
    std::string _capturedLogs;
};

} // namespace pw

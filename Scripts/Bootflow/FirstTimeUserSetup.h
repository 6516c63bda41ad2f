#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Bootflow/IBootFlowInitializationStep.h"

namespace pw {

class UsernameSelectorPanel;

/// Shows a player without a name the screen that asks for one, until they give it or recover another account.
class FirstTimeUserSetup : public IBootFlowInitializationStep {
    Q_OBJECT
    /// With a `Canvas` and a `CanvasGroup`, and a `UsernameSelectorPanel` somewhere in it.
    Q_PROPERTY(QString firstTimeUserUITemplate MEMBER _firstTimeUserUITemplate REQUIRED)

public:
    Task<> Execute() override;

private:
    Task<> WaitForNameOrRecovery();
    Task<> OnUserNameSubmitted(std::string userName);
    void OnAccountDetailsChanged();
    Task<> Close();

    Template _firstTimeUserUITemplate;
    Ref<SceneObject> _firstTimeUserUI;
    Ref<UsernameSelectorPanel> _panel;
    std::string _initialAccountId;
    Task<> _submission;
    bool _isDone = false;
};

} // namespace pw

#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Tutorial/TutorialData.h"

namespace pw {

class TutorialManager;

/// Starts a tutorial in the very call that changes the scene or the active menu, or that presses a hole's button.
class TutorialTriggerConditionEvaluator : public Component {
    Q_OBJECT

public:
    void Initialize(TutorialManager& tutorialManager, std::vector<Ref<TutorialData>> tutorialDefinitions);
    /// The tutorial with that id is a candidate no longer.
    void CompleteTutorial(const TutorialData& tutorialData);
    void EvaluateTutorials();

private:
    void SubscribeEvents();
    void CleanupPendingButCompletedTutorials();
    void DropPending(const std::function<bool(const TutorialData&)>& isDropped);

    Ref<TutorialManager> _tutorialManager;
    std::vector<Ref<TutorialData>> _pendingTutorials;
};

} // namespace pw
